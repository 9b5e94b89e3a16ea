#include "backend/VirtualKeys.h"

namespace kelvo::qt {

namespace {

struct Code {
    int key;
    int16_t main;    // on the main keyboard
    int16_t keypad;  // on the numeric keypad
};

// Keys whose code is not derived from a range below.
constexpr Code kCodes[] = {
    {Qt::Key_Backspace, 8, 8},  {Qt::Key_Tab, 9, 9},          {Qt::Key_Backtab, 9, 9},
    {Qt::Key_Return, 13, 13},   {Qt::Key_Enter, 13, 13},      {Qt::Key_Shift, 16, 16},
    {Qt::Key_Control, 17, 17},  {Qt::Key_Alt, 18, 18},        {Qt::Key_Pause, 19, 19},
    {Qt::Key_Escape, 27, 27},   {Qt::Key_Space, 32, 32},      {Qt::Key_PageUp, 33, 33},
    {Qt::Key_PageDown, 34, 34}, {Qt::Key_End, 35, 35},        {Qt::Key_Home, 36, 36},
    {Qt::Key_Left, 37, 37},     {Qt::Key_Up, 38, 38},         {Qt::Key_Right, 39, 39},
    {Qt::Key_Down, 40, 40},     {Qt::Key_Execute, 43, 43},    {Qt::Key_Insert, 45, 45},
    {Qt::Key_Delete, 46, 46},   {Qt::Key_Asterisk, 106, 106}, {Qt::Key_Plus, 187, 107},
    {Qt::Key_Minus, 189, 109},  {Qt::Key_Period, 190, 110},   {Qt::Key_Comma, 188, 110},
    {Qt::Key_Slash, 191, 111},
};

constexpr int16_t kDigit0 = 48;
constexpr int16_t kKeypad0 = 96;
constexpr int16_t kLetterA = 65;
constexpr int16_t kF1 = 112;

}  // namespace

int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<int16_t>((keypad ? kKeypad0 : kDigit0) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<int16_t>(kLetterA + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<int16_t>(kF1 + (key - Qt::Key_F1));
    }
    for (const auto& c : kCodes) {
        if (c.key == key) {
            return keypad ? c.keypad : c.main;
        }
    }
    return 0;
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        shift |= 1;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        shift |= 2;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        shift |= 4;
    }
    return shift;
}

}  // namespace kelvo::qt
