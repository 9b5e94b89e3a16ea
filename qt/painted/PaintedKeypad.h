#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

#include "control/Optionen.h"
#include "painted/KeypadHost.h"
#include "platform/Export.h"
#include "platform/Services.h"

class QAccessibleInterface;
class QKeyEvent;
class QPointerEvent;
class QPainter;

namespace kelvo {
class KelvoEingabemaske;
}

namespace kelvo::painted {
class Keypad;
}

namespace kelvo::qt {

// One keypad, painted on Qt: the toolkit-free painted keypad (painted/Keypad.h) with a QPainter
// canvas and Qt's events translated for it, behind the entry points a host item calls
// (KeypadHost.h tells which event goes where). It is made and deleted by its host.
//
// Pointers: one at a time. The first finger or the mouse that goes down owns the keypad until it
// comes up; a second finger meanwhile is ignored, as is a finger that went down elsewhere. A key
// that got the press gets its release wherever the pointer comes up, and its click only when it
// comes up over it.
class KELVO_EXPORT PaintedKeypad {
  public:
    // Lays the keypad out for the host's screen and loads its pictures. A failure to load one is
    // shown with the given message box, or with the host's when none is given. The options may
    // give a preview's screen width.
    PaintedKeypad(KeypadHost& host, std::shared_ptr<MessageBox> messages = {},
                  Optionen optionen = {});
    // Ends the keypad; from here on the host is called no more.
    ~PaintedKeypad();
    PaintedKeypad(const PaintedKeypad&) = delete;
    PaintedKeypad& operator=(const PaintedKeypad&) = delete;

    // What stands behind the keypad, for the library's own programs and tests.
    struct Inside;

    KelvoEingabemaske& Maske() const;
    // Callbacks for the keypad's events; each may delete the host.
    void OnEingabeFertig(std::function<void()> fertig);
    void OnEingabeAenderung(std::function<void()> aenderung);
    // To be called after the host opened or closed the entry (Start) itself.
    void EntryChanged();

    // The size the keypad gave itself.
    QSize Size() const;
    // Paints every pixel of the exposed rectangle.
    void Paint(QPainter& painter, const QRect& exposed) const;

    // Qt's mouse, touch and key events, as the host item receives them; each returns whether the
    // keypad takes the event, which the host then accepts (and, for a key, eats). What the
    // keypad does with it comes once Qt's delivery is over (KeypadHost.h tells the rule).
    bool Pointer(const QPointerEvent& event);
    // The host item lost the mouse grab, or every touch point's, to another item or a popup: a
    // key held by the pointer lets go without a click.
    void PointerLost(bool touch);
    // ShortcutOverride, KeyPress and KeyRelease of the host's window, while the keypad wants the
    // keyboard (KeypadHost::WantKeyboard).
    bool Key(const QKeyEvent& event);

    void Shown();
    void Hidden();
    void Resized();
    void LocaleChanged();

    // The keys and the display as accessible children of the host's accessible interface.
    int AccessibleChildCount() const;
    QAccessibleInterface* AccessibleChild(int index) const;
    int AccessibleIndexOf(const QAccessibleInterface* child) const;
    // The child at a point of the item, or null.
    QAccessibleInterface* AccessibleChildAt(const QPoint& local) const;

  private:
    class Parts;  // the Qt side of the keypad, known inside the library only
    void Later(std::function<void(painted::Keypad&)> act) const;

    std::shared_ptr<Parts> parts_;
    std::unique_ptr<painted::Keypad> keypad_;
};

}  // namespace kelvo::qt
