#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/Widgets.h"

namespace kelvo {

// Decides the screen width to lay out for and the scale factors, into the module state. A
// `Vorgabe` other than 0 is the width to take in place of the host's parameter, left to right.
void HoleAufloesung(int16_t DesignBreite, Backend& plattform, int16_t Vorgabe = 0);

// Scales a child's geometry (and font, when asked) from the design to the screen width, snapped
// to whole screen pixels.
void PosObjekt(Control& Objekt, int16_t SchriftAnpassen, int16_t MinSchrift, int16_t DesignBreite,
               int16_t DesignTwipX, int16_t DesignTwipY);

}  // namespace kelvo
