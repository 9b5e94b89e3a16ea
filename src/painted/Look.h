#pragma once

#include "platform/Design.h"

// The colours of the keypad's own drawing: the classic panels' light from the top left.
namespace kelvo::painted::look {

inline constexpr Colour kLit = 0x00FFFFFF;
inline constexpr Colour kShade = 0x00808080;
inline constexpr Colour kDark = 0x00404040;
inline constexpr Colour kText = 0x00000000;

}  // namespace kelvo::painted::look
