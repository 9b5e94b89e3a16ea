#pragma once

#include <algorithm>
#include <cmath>

// The keypad speaks twips, screens speak pixels.
namespace kelvo {

// How long a twip is on the screen a keypad was created on, across and down.
struct TwipsPerPixel {
    float x = 15;
    float y = 15;
};

// A length in twips as whole pixels, rounded once, to the nearest. Lengths no screen could show
// stop at a bound that leaves room for sums of them, and one that is no number at all is 0.
inline int ToPixels(float twips, float twipsPerPixel) {
    constexpr double kBound = 1 << 24;
    const double pixels = static_cast<double>(twips) / static_cast<double>(twipsPerPixel);
    if (std::isnan(pixels)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(pixels, -kBound, kBound)));
}

inline float ToTwips(int pixels, float twipsPerPixel) {
    return static_cast<float>(pixels) * twipsPerPixel;
}

}  // namespace kelvo
