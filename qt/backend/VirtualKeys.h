#pragma once

#include <Qt>
#include <cstdint>

// The keyboard as the keypad knows it: Windows virtual-key codes and shift states.
namespace kelvo::qt {

// The virtual-key code of a Qt key, telling the numeric keypad's keys from the main keyboard's;
// 0 for a key without one.
int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4, as the keyboard events pass them.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace kelvo::qt
