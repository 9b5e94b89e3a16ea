#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Design.h"
#include "platform/Export.h"

// The keypad as designed for a screen 1280 pixels wide at 15 twips per pixel.
namespace kelvo {

inline constexpr size_t kAnzahlKinder = 21;

// Every child in design order, which is also the stacking order from front to back.
KELVO_EXPORT std::span<const ChildDesign, kAnzahlKinder> Entwurf();

// The control's own surface.
KELVO_EXPORT SurfaceDesign OberflaechenEntwurf();

// The stored design settings whose meaning the layout leaves open, as the control kind's property
// code and value. Kept so that nothing of the design is lost.
struct WeitereEinstellung {
    const char* objekt;  // a child's name, "Knoepfe" for every button, or "Eingabemaske"
    int code;
    int wert;
};
KELVO_EXPORT std::span<const WeitereEinstellung> WeitereEinstellungen();

// The design's constants for the scaling at creation.
inline constexpr int16_t kDesignBreite = 1280;
inline constexpr int16_t kDesignTwip = 15;
inline constexpr int16_t kMinSchrift = 8;
// The keypad's width at the design resolution; creation and resize scale it with FaktorX.
inline constexpr float kBreite = 4125;

}  // namespace kelvo
