#include "painted/VirtualKeys.h"

#include <QKeyEvent>

#include "platform/KeyCodes.h"

namespace kelvo::qt {

namespace {

struct Code {
    int key;
    int16_t main;    // on the main keyboard
    int16_t keypad;  // on the numeric keypad
};

// Keys whose code is not derived from a range below.
constexpr Code kCodes[] = {
    {Qt::Key_Backspace, key::kBackspace, key::kBackspace},
    {Qt::Key_Tab, key::kTab, key::kTab},
    {Qt::Key_Backtab, key::kTab, key::kTab},
    {Qt::Key_Return, key::kEnter, key::kEnter},
    {Qt::Key_Enter, key::kEnter, key::kEnter},
    {Qt::Key_Shift, key::kShift, key::kShift},
    {Qt::Key_Control, key::kControl, key::kControl},
    {Qt::Key_Alt, key::kAlt, key::kAlt},
    {Qt::Key_Pause, key::kPause, key::kPause},
    {Qt::Key_Escape, key::kEscape, key::kEscape},
    {Qt::Key_Space, key::kSpace, key::kSpace},
    {Qt::Key_PageUp, key::kPageUp, key::kPageUp},
    {Qt::Key_PageDown, key::kPageDown, key::kPageDown},
    {Qt::Key_End, key::kEnd, key::kEnd},
    {Qt::Key_Home, key::kHome, key::kHome},
    {Qt::Key_Left, key::kLeft, key::kLeft},
    {Qt::Key_Up, key::kUp, key::kUp},
    {Qt::Key_Right, key::kRight, key::kRight},
    {Qt::Key_Down, key::kDown, key::kDown},
    {Qt::Key_Execute, key::kExecute, key::kExecute},
    {Qt::Key_Insert, key::kInsert, key::kInsert},
    {Qt::Key_Delete, key::kDelete, key::kDelete},
    {Qt::Key_Asterisk, key::kMultiply, key::kMultiply},
    {Qt::Key_Plus, key::kPlus, key::kAdd},
    {Qt::Key_Minus, key::kMinus, key::kSubtract},
    // The numeric block's decimal key (KP_Decimal, or KP_Separator on a layout such as the
    // German one) types the separator as the main keyboard's full stop and comma do: an
    // operator panel's keyboard is often the numeric block alone.
    {Qt::Key_Period, key::kPeriod, key::kPeriod},
    {Qt::Key_Comma, key::kComma, key::kComma},
    {Qt::Key_Slash, key::kSlash, key::kDivide},
};

// The digit row's keys as Linux input event codes: 1 to 9, then 0.
constexpr quint32 kEvdev1 = 2;
constexpr quint32 kEvdev0 = 11;
constexpr quint32 kX11Offset = 8;

}  // namespace

int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<int16_t>((keypad ? key::kNumpad0 : key::kDigit0) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<int16_t>(key::kLetterA + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<int16_t>(key::kF1 + (key - Qt::Key_F1));
    }
    for (const auto& c : kCodes) {
        if (c.key == key) {
            return keypad ? c.keypad : c.main;
        }
    }
    return 0;
}

ScanCodes ScanCodesOf(const QString& platformName) {
    if (platformName == u"xcb" || platformName.startsWith(u"wayland")) {
        return ScanCodes::X11;
    }
    if (platformName == u"linuxfb" || platformName == u"eglfs") {
        return ScanCodes::Evdev;
    }
    return ScanCodes::None;
}

int16_t VirtualKey(const QKeyEvent& event, ScanCodes scanCodes) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (scanCodes != ScanCodes::None && !modifiers.testFlag(Qt::KeypadModifier)) {
        const quint32 offset = scanCodes == ScanCodes::X11 ? kX11Offset : 0;
        const quint32 scan = event.nativeScanCode();
        if (scan >= kEvdev1 + offset && scan <= kEvdev0 + offset) {
            const quint32 evdev = scan - offset;
            const int digit = evdev == kEvdev0 ? 0 : static_cast<int>(evdev - kEvdev1) + 1;
            return static_cast<int16_t>(key::kDigit0 + digit);
        }
    }
    return VirtualKey(event.key(), modifiers);
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        shift |= key::kShiftMask;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        shift |= key::kCtrlMask;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        shift |= key::kAltMask;
    }
    return shift;
}

}  // namespace kelvo::qt
