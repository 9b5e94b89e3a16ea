#pragma once

#include <cmath>

// The platform speaks twips, Qt widgets speak logical pixels.
namespace kelvo::qt {

inline int ToPixels(float twips, float twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline float ToTwips(int pixels, float twipsPerPixel) {
    return static_cast<float>(pixels) * twipsPerPixel;
}

}  // namespace kelvo::qt
