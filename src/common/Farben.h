#pragma once

#include "platform/Design.h"

// The keypad's fixed colours, 0x00BBGGRR.
namespace kelvo::farbe {

inline constexpr Colour kRot = 255;              // beyond a limit
inline constexpr Colour kGelb = 65535;           // on a limit
inline constexpr Colour kSchwarz = 0;            // normal value text
inline constexpr Colour kCyan = 16776960;        // display background while untouched
inline constexpr Colour kGrau = 12632256;        // worked on; host field after OK or ESC
inline constexpr Colour kGruen = 65280;          // host field while the keypad edits it
inline constexpr Colour kDunkelgruen = 32768;    // host field text after a committed change
inline constexpr Colour kWeiss = 0x00FFFFFF;     // lit edge of the frame
inline constexpr Colour kSchatten = 0x00808080;  // shaded edge of the frame

}  // namespace kelvo::farbe
