#pragma once

#include <cmath>

// The keypad speaks twips, screens speak pixels.
namespace kelvo {

// How long a twip is on the screen a keypad was created on, across and down.
struct TwipsPerPixel {
    float x = 15;
    float y = 15;
};

// A length in twips as whole pixels, rounded once, to the nearest.
inline int ToPixels(float twips, float twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline float ToTwips(int pixels, float twipsPerPixel) {
    return static_cast<float>(pixels) * twipsPerPixel;
}

}  // namespace kelvo
