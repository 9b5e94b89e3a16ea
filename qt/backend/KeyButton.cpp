#include "backend/KeyButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "backend/KeyFace.h"
#include "backend/VirtualKeys.h"
#include "platform/Deliver.h"

namespace kelvo::qt {

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent) {
    // Keys act on the touch; only a key that reads the keyboard takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    Unstyle();
    connect(this, &QAbstractButton::pressed, this, &KeyButton::Pressed);
    connect(this, &QAbstractButton::released, this, &KeyButton::Released);
    connect(this, &QAbstractButton::clicked, this, &KeyButton::Clicked);
}

void KeyButton::SetHandlers(ButtonHandlers handlers) {
    handlers_ = std::move(handlers);
    setFocusPolicy(ReadsKeys() ? Qt::ClickFocus : Qt::NoFocus);
}

// The face covers the whole key, so nothing behind it is painted when the key changes, and it
// looks the same under a pointer. The style's polish says otherwise for any button and comes
// later, at the first show or a change of style.
void KeyButton::Unstyle() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_Hover, false);
}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    face_.Draw(painter, *this);
}

// The press's handler may end the keypad, and this key with it.
void KeyButton::mousePressEvent(QMouseEvent* event) {
    const QPointer<KeyButton> self(this);
    inPress_ = true;
    QPushButton::mousePressEvent(event);
    if (self) {
        inPress_ = false;
    }
}

// Qt presses a button again when a held finger slides back onto it; only the touch itself counts,
// or a digit would be typed twice.
void KeyButton::Pressed() {
    if (!inPress_) {
        return;
    }
    downSent_ = true;
    Deliver(handlers_.mouseDown);
}

// Qt also releases a held button that slides off or is disabled under the finger; a disabled key
// gets nothing.
void KeyButton::Released() {
    if (!downSent_) {
        return;
    }
    downSent_ = false;
    if (isEnabled()) {
        Deliver(handlers_.mouseUp);
    }
}

void KeyButton::Clicked() {
    Deliver(handlers_.click);
}

// Keys reach the handler before Qt's focus navigation and shortcuts see them, so Tab and the
// arrows work the keypad too.
bool KeyButton::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        const bool handled = QPushButton::event(event);
        Unstyle();
        return handled;
    }
    if (ReadsKeys()) {
        switch (event->type()) {
            case QEvent::ShortcutOverride: {
                auto& key = static_cast<QKeyEvent&>(*event);
                const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
                if (VirtualKey(key.key(), key.modifiers()) != 0 && !(key.modifiers() & chords)) {
                    key.accept();
                    return true;
                }
                break;
            }
            case QEvent::KeyPress:
                return Key(static_cast<QKeyEvent&>(*event), true);
            case QEvent::KeyRelease:
                return Key(static_cast<QKeyEvent&>(*event), false);
            default:
                break;
        }
    }
    return QPushButton::event(event);
}

bool KeyButton::Key(QKeyEvent& key, bool down) {
    const int16_t code = VirtualKey(key.key(), key.modifiers());
    if (code == 0) {
        key.ignore();
        return false;
    }
    key.accept();
    // A held key repeats its press only: X11 and Qt send a release with every repeated press,
    // which would stop and restart a held step key many times a second.
    if (!down && key.isAutoRepeat()) {
        return true;
    }
    const int16_t shift = ShiftState(key.modifiers());
    Deliver(down ? handlers_.keyDown : handlers_.keyUp, code, shift);
    return true;
}

// The focus moving elsewhere in the window is news; the window losing activation or a popup
// taking the keyboard for a while is not. It is told after the move is done, so the handler may
// take the focus back.
void KeyButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    const auto reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Deliver(handlers_.lostFocus); }, Qt::QueuedConnection);
}

}  // namespace kelvo::qt
