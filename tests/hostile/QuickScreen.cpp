#include "QuickScreen.h"

#include <QPointer>
#include <QTest>

#include "KelvoEingabemaskeQuick.h"
#include "TimerTicks.h"
#include "control/Kern.h"

namespace kelvo::hostile {

namespace {

class QuickKeypad : public Keypad {
  public:
    QuickKeypad(KelvoEingabemaskeQuick* item, std::vector<Key> keys)
        : item_(item), core_(KelvoEingabemaske::Kern::Von(item->maske()).shared_from_this()) {
        keys_ = std::move(keys);
    }

    // While the item is being destroyed its keypad is already gone.
    bool Alive() const override { return item_ && !core_.expired(); }
    std::weak_ptr<Eingabemaske> Core() const override { return core_; }
    void Delete() override {
        if (Alive()) {
            delete item_.data();
        }
    }
    void DeleteLater() override {
        if (Alive()) {
            item_->deleteLater();
        }
    }

    // A host call reaches a keypad that stands; one that is gone is left alone.
    void SetVariable(std::shared_ptr<Dispatch> field) override {
        if (Alive()) {
            item_->setFeld(std::move(field));
        }
    }
    std::shared_ptr<Dispatch> Variable() const override {
        return Alive() ? item_->maske().Variable() : nullptr;
    }
    void SetStart(bool start) override {
        if (Alive()) {
            item_->setStart(start);
        }
    }
    bool Start() const override { return Alive() && item_->start(); }
    std::string KommaZeichen() const override {
        return Alive() ? item_->kommaZeichen().toStdString() : std::string();
    }
    void Rahmen(Variant& x1, Variant& y1, Variant& x2, int16_t& y2) override {
        if (Alive()) {
            item_->maske().Rahmen(x1, y1, x2, y2);
        }
    }

    void SetVisible(bool visible) override {
        if (Alive()) {
            item_->setVisible(visible);
        }
    }
    void Resize(QSize size) override {
        if (Alive()) {
            item_->setSize(QSizeF(size));
        }
    }
    QSize Size() const override { return Alive() ? item_->size().toSize() : QSize(); }
    void Tick() override {
        if (Alive()) {
            TickTimers(*item_);
        }
    }
    QPoint InWindow(QPoint local) const override {
        return (QuickScreen::kOrigin + QPointF(local)).toPoint();
    }

  private:
    QPointer<KelvoEingabemaskeQuick> item_;
    std::weak_ptr<Eingabemaske> core_;
};

}  // namespace

QuickScreen::QuickScreen() {
    window_.resize(900, 800);
    window_.show();
    window_.requestActivate();
    // Without activation the keyboard reaches no keypad; the keyboard's cases then fail.
    if (!QTest::qWaitForWindowActive(&window_)) {
        qWarning("hostile: the host window did not become active");
    }
}

std::unique_ptr<Keypad> QuickScreen::Create(std::shared_ptr<MessageBox> messages, Signals heard) {
    auto* item = new KelvoEingabemaskeQuick(window_.contentItem());
    item->setMessageBox(std::move(messages));
    item->setPosition(kOrigin);
    // The keypad is made on first use, and lays itself out for the screen then.
    item->maske();
    auto keypad = std::make_unique<QuickKeypad>(item, KeysAsLaidOut());
    QObject::connect(item, &KelvoEingabemaskeQuick::eingabeFertig, item, heard.fertig);
    QObject::connect(item, &KelvoEingabemaskeQuick::eingabeAenderung, item, heard.aenderung);
    return keypad;
}

}  // namespace kelvo::hostile
