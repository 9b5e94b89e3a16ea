#include "painted/PaintedKeypad.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <deque>

#include "QtLocale.h"
#include "painted/Activity.h"
#include "painted/HostBridge.h"
#include "painted/KeypadInside.h"
#include "painted/QtCanvas.h"
#include "painted/QtGeometry.h"
#include "painted/QtPictures.h"
#include "painted/QtScreen.h"
#include "painted/VirtualKeys.h"

namespace kelvo::qt {

// The host as the painted keypad sees it, the locale it reloads and the scan codes of the
// platform's keyboard; and whether the keypad wants the keyboard now.
class PaintedKeypad::Parts : public HostBridge {
  public:
    explicit Parts(KeypadHost& host)
        : HostBridge(host),
          item(host),
          locale(std::make_shared<QtLocale>()),
          scanCodes(ScanCodesOf(QGuiApplication::platformName())) {}

    void WantKeyboard(bool want) override {
        keyboard = want;
        HostBridge::WantKeyboard(want);
    }

    KeypadHost& item;
    std::shared_ptr<QtLocale> locale;
    ScanCodes scanCodes;
    bool keyboard = false;
    painted::Keypad* keypad = nullptr;  // null once the keypad ends
};

namespace {

// Input that came while a keypad worked, in the order it came, and whether its release is
// already on its way.
struct Held {
    std::deque<std::function<void()>> inputs;
    bool armed = false;
};

Held& HeldInput() {
    thread_local Held held;
    return held;
}

void Release();

// Once no keypad works any more, the held input is given from the event loop: never inside the
// entry point whose end made the keypads idle, which Qt may be delivering an event to.
void Arm() {
    Held& held = HeldInput();
    if (held.armed) {
        return;
    }
    held.armed = true;
    painted::WhenIdle([] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { Release(); }, Qt::QueuedConnection);
    });
}

void Release() {
    Held& held = HeldInput();
    held.armed = false;
    while (!held.inputs.empty()) {
        if (painted::Busy()) {
            Arm();
            return;
        }
        const auto input = std::move(held.inputs.front());
        held.inputs.pop_front();
        input();
    }
}

// An input runs now, or waits while a keypad works.
void Act(std::function<void()> input) {
    if (painted::Busy()) {
        HeldInput().inputs.push_back(std::move(input));
        Arm();
        return;
    }
    input();
}

}  // namespace

PaintedKeypad::PaintedKeypad(KeypadHost& host, std::shared_ptr<MessageBox> messages,
                             Optionen optionen)
    : parts_(std::make_shared<Parts>(host)),
      keypad_(std::make_unique<painted::Keypad>(
          *parts_,
          painted::Services{.screen = std::make_shared<QtScreen>(host.Screen()),
                            .locale = parts_->locale,
                            .pictures = std::make_shared<QtPictureLoader>(),
                            .messages = std::move(messages)},
          optionen)) {
    parts_->Attach(painted::Keypad::Inside::Backend(*keypad_));
    parts_->keypad = keypad_.get();
}

// The keypad ends while the host still stands, so that its last calls reach the items; input on
// its way is dropped.
PaintedKeypad::~PaintedKeypad() {
    parts_->keypad = nullptr;
    keypad_.reset();
    parts_->Detach();
}

KelvoEingabemaske& PaintedKeypad::Maske() const {
    return keypad_->Maske();
}

void PaintedKeypad::OnEingabeFertig(std::function<void()> fertig) {
    keypad_->OnEingabeFertig(std::move(fertig));
}

void PaintedKeypad::OnEingabeAenderung(std::function<void()> aenderung) {
    keypad_->OnEingabeAenderung(std::move(aenderung));
}

void PaintedKeypad::EntryChanged() {
    keypad_->EntryChanged();
}

QSize PaintedKeypad::Size() const {
    return ToQSize(keypad_->Size());
}

void PaintedKeypad::Paint(QPainter& painter, const QRect& exposed) const {
    QtCanvas canvas(painter);
    keypad_->Paint(canvas, FromQRect(exposed));
}

// Qt delivers one touch event to every item that holds one of its points, one after the other,
// and goes on with an item after its handler returned: a keypad's handler that deleted an item
// meanwhile would end the program inside Qt. So the keypad acts once the delivery is over, on
// mouse, touch and keys alike, and on both hosts; an input for a keypad that ended meanwhile is
// dropped with it.
void PaintedKeypad::Later(std::function<void(painted::Keypad&)> act) const {
    QMetaObject::invokeMethod(
        &parts_->item.Object(),
        [parts = std::weak_ptr<Parts>(parts_), act = std::move(act)] {
            Act([parts, act] {
                if (const auto held = parts.lock(); held && held->keypad) {
                    act(*held->keypad);
                }
            });
        },
        Qt::QueuedConnection);
}

// The left button is the finger of a mouse; every touch point is told, and the keypad keeps to
// the first one down.
bool PaintedKeypad::Pointer(const QPointerEvent& event) {
    using painted::Keypad;
    switch (event.type()) {
        // The second press of a double click is a press like the first one.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (mouse.button() != Qt::LeftButton) {
                return event.type() == QEvent::MouseButtonRelease;
            }
            const painted::Point at = FromQPoint(mouse.position().toPoint());
            if (event.type() != QEvent::MouseButtonRelease) {
                Later([at](Keypad& k) { k.PointerDown(Keypad::kMouse, at); });
            } else {
                Later([at](Keypad& k) { k.PointerUp(Keypad::kMouse, at); });
            }
            return true;
        }
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (mouse.buttons().testFlag(Qt::LeftButton)) {
                const painted::Point at = FromQPoint(mouse.position().toPoint());
                Later([at](Keypad& k) { k.PointerMove(Keypad::kMouse, at); });
            }
            return true;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            for (const QEventPoint& point : event.points()) {
                const int id = point.id();
                const painted::Point at = FromQPoint(point.position().toPoint());
                if (point.state() == QEventPoint::Pressed) {
                    Later([id, at](Keypad& k) { k.PointerDown(id, at); });
                } else if (point.state() == QEventPoint::Updated) {
                    Later([id, at](Keypad& k) { k.PointerMove(id, at); });
                } else if (point.state() == QEventPoint::Released) {
                    Later([id, at](Keypad& k) { k.PointerUp(id, at); });
                }
            }
            return true;
        case QEvent::TouchCancel:
            PointerLost(true);
            return true;
        default:
            return false;
    }
}

// Qt's touch cancel and a touch grab lost name no finger: the one that holds the keypad lets go,
// the mouse keeps its hold.
void PaintedKeypad::PointerLost(bool touch) {
    if (touch) {
        Later([](painted::Keypad& k) { k.TouchCancel(); });
    } else {
        Later([](painted::Keypad& k) { k.PointerCancel(painted::Keypad::kMouse); });
    }
}

// Whether the keypad takes a key is known at once, so that the host eats it; what the key does
// comes after the delivery. A host's editable text field that has the focus keeps its keys, and
// Ctrl, Alt and Meta chords stay the host's shortcuts.
bool PaintedKeypad::Key(const QKeyEvent& event) {
    const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!parts_->keyboard || parts_->item.TextInputHasFocus() || (event.modifiers() & chords)) {
        return false;
    }
    const int16_t code = VirtualKey(event, parts_->scanCodes);
    if (!keypad_->TakesKey(code)) {
        return false;
    }
    if (event.type() == QEvent::ShortcutOverride) {
        return true;
    }
    const int16_t shift = ShiftState(event.modifiers());
    const bool repeat = event.isAutoRepeat();
    if (event.type() == QEvent::KeyPress) {
        Later([code, shift, repeat](painted::Keypad& k) { k.KeyDown(code, shift, repeat); });
    } else {
        Later([code, shift, repeat](painted::Keypad& k) { k.KeyUp(code, shift, repeat); });
    }
    return true;
}

void PaintedKeypad::Shown() {
    keypad_->Shown();
}

void PaintedKeypad::Hidden() {
    keypad_->Hidden();
}

void PaintedKeypad::Resized() {
    keypad_->Resized();
}

void PaintedKeypad::LocaleChanged() {
    parts_->locale->Reload();
}

int PaintedKeypad::AccessibleChildCount() const {
    return static_cast<int>(painted::Keypad::Inside::Backend(*keypad_)->Items().size());
}

QAccessibleInterface* PaintedKeypad::AccessibleChild(int index) const {
    return parts_->Accessible(parts_, index);
}

int PaintedKeypad::AccessibleIndexOf(const QAccessibleInterface* child) const {
    return parts_->AccessibleIndex(child);
}

QAccessibleInterface* PaintedKeypad::AccessibleChildAt(const QPoint& local) const {
    const auto backend = painted::Keypad::Inside::Backend(*keypad_);
    const auto front = backend->FrontAt(FromQPoint(local));
    const auto& items = backend->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == front) {
            return parts_->Accessible(parts_, static_cast<int>(i));
        }
    }
    return nullptr;
}

}  // namespace kelvo::qt
