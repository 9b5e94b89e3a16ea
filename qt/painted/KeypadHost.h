#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

#include "platform/Export.h"

class QObject;
class QScreen;

namespace kelvo::qt {

// The seam between the painted keypad and the toolkit item that shows it.
//
// The painted keypad (PaintedKeypad) draws every one of its keys, labels and pictures itself, in
// one pass, and takes its input from one item of the host toolkit: a QWidget
// (KelvoEingabemaskeQt) or a QQuickItem (KelvoEingabemaskeQuick). That item is the host. It
// implements this interface and forwards its events to the keypad's entry points:
//
//   paint                 Paint(painter, exposed), the painter in the item's logical pixels
//   mouse or touch        Pointer(event), with its positions in the item's logical pixels; a
//                         grab of the mouse or of the touch points lost, PointerLost
//   keys                  Key(event) for ShortcutOverride, KeyPress and KeyRelease while the
//                         keypad wants the keyboard (WantKeyboard below), from an event filter:
//                         the host's own items keep Qt's focus
//   show, hide, resize    Shown, Hidden, Resized
//   QEvent::LocaleChange  LocaleChanged
//
// The input rule, the same on every host:
// - Pointers: the left mouse button and every touch point, one at a time (the first down owns
//   the keypad until it comes up). Whether the keypad takes an event is answered at once; what
//   it does comes after Qt's delivery of the event, from the event loop.
// - Keys: while an entry is open and the keypad shown, the keypad takes the keys its focused key
//   reads, wherever Qt's focus is, unless a host item that takes text input has the focus
//   (TextInputHasFocus below): an editable text field the operator is typing in keeps its keys.
//   Ctrl, Alt and Meta chords stay the host's.
// - While a keypad works (a message box of its own, a bound field that waits for its write in a
//   nested event loop), input for any keypad of the thread waits, and comes in its order once
//   that work is done: a tap never acts inside another keypad's commit.
//
// Rules both sides keep:
// - The keypad paints only inside Paint. A change asks for its rectangle with Update; the host
//   schedules the paint (QWidget::update, QQuickItem::update) and never paints within Update:
//   at the next frame, or once the input that caused it is handled, so that a touch paints each
//   rectangle once.
// - Any entry point may end the host: a slot on the keypad's signals, the bound field or a host
//   service may delete the item, at once or later. The keypad touches neither the host nor
//   anything of its own after a call that may have done so. The host deletes its PaintedKeypad
//   in its destructor; from then on the keypad calls none of the members below.
// - Lengths here are logical pixels of the item, its top left corner at 0, 0.
class KELVO_EXPORT KeypadHost {
  public:
    virtual ~KeypadHost() = default;

    // Asks for the rectangle to be painted again at the next frame.
    virtual void Update(const QRect& rect) = 0;
    // The keypad gave itself this size; the host takes it as its size and size hint.
    virtual void SetSize(const QSize& size) = 0;
    // The item's size now.
    virtual QSize Size() const = 0;
    // The screen the item is on, or null for the primary screen: its dots per inch give the
    // twips per pixel, which the keypad takes once, when it is made.
    virtual QScreen* Screen() const = 0;
    // Device pixels per logical pixel where the item is painted.
    virtual qreal DevicePixelRatio() const = 0;
    // Tells the operator the text in a modal box with one OK button; returns once it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // While true, the host passes the key events of its window to the keypad's key entry points
    // and eats those the keypad took; it keeps Qt's focus where it is.
    virtual void WantKeyboard(bool want) = 0;
    // Whether an item of the host's window that takes text input holds Qt's focus: an editable
    // text field, never the keypad's own item.
    virtual bool TextInputHasFocus() const = 0;
    // A point of the item in global screen coordinates, for the keys' accessible places.
    virtual QPoint MapToGlobal(const QPoint& local) const = 0;
    // The QObject that stands for the item: it owns the keypad's timer, and its accessible
    // interface is the parent of the keys'.
    virtual QObject& Object() = 0;
};

}  // namespace kelvo::qt
