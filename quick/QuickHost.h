#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <memory>
#include <utility>
#include <vector>

#include "Flicken.h"
#include "KelvoEingabemaskeQuick.h"
#include "painted/KeypadHost.h"
#include "painted/PaintedKeypad.h"

// The item's own part: the host of the painted keypad on Qt Quick, and what the item holds for it
// until the keypad is made.
class KelvoEingabemaskeQuick::Private : public kelvo::qt::KeypadHost {
  public:
    explicit Private(KelvoEingabemaskeQuick& item) : item_(&item) {}

    // The painted keypad of an item, or null before it is made; for the item's accessible face.
    static const kelvo::qt::PaintedKeypad* KeypadVon(const KelvoEingabemaskeQuick& item) {
        return item.d->Keypad();
    }
    // Whether the keypad asked for a change that no frame has shown yet: while the item is in
    // sight, a frame is on its way. For tests that wait for what the keypad shows.
    static bool WartetAufBild(const KelvoEingabemaskeQuick& item) {
        return !item.d->geaendert_.empty();
    }

    // Makes the keypad, once, and hands it the field and the start set so far.
    void Erzeuge();
    kelvo::qt::PaintedKeypad* Keypad() const { return keypad_.get(); }
    // Ends the keypad while its host still stands. When the item goes while its keypad is still
    // being made (a slot deleted it during a message box), the host stays for the making to end
    // and is then deleted with the keypad; returns whether it must be kept for that.
    bool Beende();

    // The field bound in the keypad now, as the item shows it; tells the item when it changed.
    QObject* Gebunden() const;
    void Abgleichen();
    // Tells the keypad when the item came into sight or went out of it.
    void SichtAbgleichen();
    // An entry opened on an item in sight: the keypad is shown for it, as a host shows it after
    // setting start.
    void Geoeffnet();
    // The item's window now; the keypad follows whether it is shown and its locale.
    void Fenster(QQuickWindow* fenster);
    // What the keypad asked to be painted since the last frame, in the order it asked;
    // forgets it.
    std::vector<kelvo::quick::Flicken::Stueck> Geaendert() { return std::exchange(geaendert_, {}); }
    // Paints what changed while the item waits for its frame.
    void Vormalen();
    // Paints the keypad as it is now; only while there is a keypad.
    kelvo::quick::Flicken::Maler Maler() const;

    std::shared_ptr<kelvo::Dispatch> feld;
    QPointer<QObject> objekt;
    bool start = false;
    int aufloesung = 0;
    std::shared_ptr<kelvo::MessageBox> messages;

    // KeypadHost
    void Update(const QRect& rect) override;
    void SetSize(const QSize& size) override;
    QSize Size() const override;
    QScreen* Screen() const override;
    qreal DevicePixelRatio() const override;
    void ShowMessage(const std::string& text) override;
    void WantKeyboard(bool want) override;
    bool TextInputHasFocus() const override;
    QPoint MapToGlobal(const QPoint& local) const override;
    QObject& Object() override;

  private:
    KelvoEingabemaskeQuick* item_;  // null once the item has gone
    QObject verwaist_;              // stands for the item after it went
    std::unique_ptr<kelvo::qt::PaintedKeypad> keypad_;
    bool imBau_ = false;
    bool gezeigt_ = false;
    QObject* gemeldet_ = nullptr;  // the field the item last told of
    QPointer<QQuickWindow> fenster_;
    QMetaObject::Connection sichtbar_;
    std::vector<kelvo::quick::Flicken::Stueck> geaendert_;
    bool vormalen_ = false;  // a Vormalen is on its way
};
