#pragma once

#include <cstdint>

// The keyboard as the keypad understands it: the virtual-key codes and shift states the platform's
// key events carry. Every back end translates its toolkit's keys into these and no other numbers.
namespace kelvo::key {

constexpr int16_t kBackspace = 8;
constexpr int16_t kTab = 9;
constexpr int16_t kEnter = 13;
constexpr int16_t kShift = 16;
constexpr int16_t kControl = 17;
constexpr int16_t kAlt = 18;
constexpr int16_t kPause = 19;
constexpr int16_t kEscape = 27;
constexpr int16_t kSpace = 32;
constexpr int16_t kPageUp = 33;
constexpr int16_t kPageDown = 34;
constexpr int16_t kEnd = 35;
constexpr int16_t kHome = 36;
constexpr int16_t kLeft = 37;
constexpr int16_t kUp = 38;
constexpr int16_t kRight = 39;
constexpr int16_t kDown = 40;
constexpr int16_t kExecute = 43;
constexpr int16_t kInsert = 45;
constexpr int16_t kDelete = 46;
// The main keyboard's digits 0 to 9 follow each other from here, as do the letters A to Z.
constexpr int16_t kDigit0 = 48;
constexpr int16_t kDigit9 = 57;
constexpr int16_t kLetterA = 65;
// The numeric block's digits 0 to 9 and its operator keys.
constexpr int16_t kNumpad0 = 96;
constexpr int16_t kNumpad9 = 105;
constexpr int16_t kMultiply = 106;
constexpr int16_t kAdd = 107;
constexpr int16_t kSubtract = 109;
constexpr int16_t kDivide = 111;
// F1 to F12 follow each other from here.
constexpr int16_t kF1 = 112;
// The main keyboard's punctuation keys.
constexpr int16_t kPlus = 187;
constexpr int16_t kComma = 188;
constexpr int16_t kMinus = 189;
constexpr int16_t kPeriod = 190;
constexpr int16_t kSlash = 191;

// Bits of the shift state passed with a key.
constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;

}  // namespace kelvo::key
