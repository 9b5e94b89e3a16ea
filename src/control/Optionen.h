#pragma once

#include <cstdint>

namespace kelvo {

// How a keypad is made. By default it lays itself out as the host's parameters say; a preview or
// a form editor gives it a screen width of its own instead, for that keypad alone, and it is then
// laid out left to right. Every other parameter, at creation and at every activation, is still
// the host's.
struct Optionen {
    // 800, 1024 or 1280 in place of the host's "parameter<.aufloesung>"; 0 takes the host's.
    int16_t entwurfsbreite = 0;
};

}  // namespace kelvo
