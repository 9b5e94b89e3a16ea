#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

class QKeyEvent;

// The keyboard as the keypad knows it: the virtual-key codes and shift states of
// platform/KeyCodes.h.
namespace kelvo::qt {

// The virtual-key code of a Qt key, telling the numeric keypad's keys from the main keyboard's;
// 0 for a key without one.
int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers);

// What a platform's native scan codes count: Linux input event codes (linuxfb, eglfs), X key
// codes, which are those plus 8 (xcb, Wayland), or nothing the keypad can read.
enum class ScanCodes : uint8_t { None, Evdev, X11 };
ScanCodes ScanCodesOf(const QString& platformName);

// The virtual-key code of a key event. The keys of the main keyboard's digit row are read by
// the physical key where the platform tells it, so Shift+7 types 7 and so does the 7 of a
// French layout, which gives "è" on its own; every other key by its symbol.
int16_t VirtualKey(const QKeyEvent& event, ScanCodes scanCodes);

// Shift 1, Ctrl 2, Alt 4, as the keyboard events pass them.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace kelvo::qt
