#include "WidgetScreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "KelvoEingabemaskeQt.h"
#include "TimerTicks.h"
#include "control/Kern.h"

namespace kelvo::hostile {

namespace {

class WidgetKeypad : public Keypad {
  public:
    WidgetKeypad(KelvoEingabemaskeQt* widget, std::vector<Key> keys)
        : widget_(widget),
          core_(KelvoEingabemaske::Kern::Von(widget->maske()).shared_from_this()),
          origin_(widget->mapTo(widget->window(), QPoint())) {
        keys_ = std::move(keys);
    }

    // While the widget is being destroyed its keypad is already gone.
    bool Alive() const override { return widget_ && !core_.expired(); }
    std::weak_ptr<Eingabemaske> Core() const override { return core_; }
    void Delete() override {
        if (Alive()) {
            delete widget_.data();
        }
    }
    void DeleteLater() override {
        if (Alive()) {
            widget_->deleteLater();
        }
    }

    // A host call reaches a keypad that stands; one that is gone is left alone.
    void SetVariable(std::shared_ptr<Dispatch> field) override {
        if (Alive()) {
            widget_->setVariable(std::move(field));
        }
    }
    std::shared_ptr<Dispatch> Variable() const override {
        return Alive() ? widget_->variable() : nullptr;
    }
    void SetStart(bool start) override {
        if (Alive()) {
            widget_->setStart(start);
        }
    }
    bool Start() const override { return Alive() && widget_->start(); }
    std::string KommaZeichen() const override {
        return Alive() ? widget_->kommaZeichen().toStdString() : std::string();
    }
    void Rahmen(Variant& x1, Variant& y1, Variant& x2, int16_t& y2) override {
        if (Alive()) {
            widget_->rahmen(x1, y1, x2, y2);
        }
    }

    void SetVisible(bool visible) override {
        if (Alive()) {
            widget_->setVisible(visible);
        }
    }
    void Resize(QSize size) override {
        if (Alive()) {
            widget_->resize(size);
        }
    }
    QSize Size() const override { return Alive() ? widget_->size() : QSize(); }
    void Tick() override {
        if (Alive()) {
            TickTimers(*widget_);
        }
    }
    QPoint InWindow(QPoint local) const override { return origin_ + local; }

  private:
    QPointer<KelvoEingabemaskeQt> widget_;
    std::weak_ptr<Eingabemaske> core_;
    QPoint origin_;
};

}  // namespace

WidgetScreen::WidgetScreen() {
    window_.resize(900, 800);
    window_.show();
    window_.activateWindow();
    // Without activation the keyboard reaches no keypad; the keyboard's cases then fail.
    if (!QTest::qWaitForWindowActive(&window_)) {
        qWarning("hostile: the host window did not become active");
    }
}

QWindow& WidgetScreen::Window() {
    return *window_.windowHandle();
}

std::unique_ptr<Keypad> WidgetScreen::Create(std::shared_ptr<MessageBox> messages, Signals heard) {
    auto* widget = new KelvoEingabemaskeQt(&window_, std::move(messages));
    widget->move(kOrigin);
    auto keypad = std::make_unique<WidgetKeypad>(widget, KeysAsLaidOut());
    QObject::connect(widget, &KelvoEingabemaskeQt::eingabeFertig, widget, heard.fertig);
    QObject::connect(widget, &KelvoEingabemaskeQt::eingabeAenderung, widget, heard.aenderung);
    return keypad;
}

}  // namespace kelvo::hostile
