#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <memory>

#include "KelvoEingabemaskeQt.h"
#include "painted/KeypadHost.h"
#include "painted/PaintedKeypad.h"

// The widget as the painted keypad's host. It forwards the widget's events to the keypad, and
// while the keypad wants the keyboard it reads the keys of the widget's window through an event
// filter on the application, before the focused widget sees them.
class KelvoEingabemaskeQt::Private : public QObject, public kelvo::qt::KeypadHost {
  public:
    Private(KelvoEingabemaskeQt& widget, std::shared_ptr<kelvo::MessageBox> messages,
            bool designTime);
    ~Private() override;

    // Makes the keypad, in place of the one there was; at design time opened on a field of its own.
    void Build();
    kelvo::qt::PaintedKeypad& Keypad() const { return *keypad_; }
    bool DesignTime() const { return designTime_; }
    int Aufloesung() const { return aufloesung_; }
    void SetAufloesung(int breite) { aufloesung_ = breite; }
    // Tells the widget's startChanged when the entry opened or closed since last told; false
    // when a slot deleted the widget.
    bool TellStart();

    void Update(const QRect& rect) override;
    void SetSize(const QSize& size) override;
    QSize Size() const override;
    QScreen* Screen() const override;
    qreal DevicePixelRatio() const override;
    void ShowMessage(const std::string& text) override;
    void WantKeyboard(bool want) override;
    bool TextInputHasFocus() const override;
    QPoint MapToGlobal(const QPoint& local) const override;
    QObject& Object() override { return widget_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KelvoEingabemaskeQt& widget_;
    std::shared_ptr<kelvo::MessageBox> messages_;
    bool designTime_;
    int aufloesung_ = 0;
    bool start_ = false;
    bool filtering_ = false;
    std::unique_ptr<kelvo::qt::PaintedKeypad> keypad_;
};

// The painted keypad behind a widget; never installed.
struct KelvoEingabemaskeQt::Inside {
    static const kelvo::qt::PaintedKeypad& Keypad(const KelvoEingabemaskeQt& widget) {
        return widget.d_->Keypad();
    }
};
