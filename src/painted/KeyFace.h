#pragma once

#include <string>

#include "painted/Canvas.h"
#include "painted/FittedCaption.h"

namespace kelvo::painted {

// How a key is to be shown at one moment.
struct KeyLook {
    Rect place;
    Colour face = 0;
    bool down = false;
    bool enabled = true;
    const std::string* text = nullptr;
    const TextFont* font = nullptr;
    const Picture* picture = nullptr;  // null for none
    // Shown in place of a picture that is missing or cannot be shown, on a key with no caption
    // of its own; null or empty for none.
    const std::string* standIn = nullptr;
};

// A key drawn as the panels' classic raised key: a flat face in the key's button colour, lit from
// the top left, sunk in while it is held; its picture and caption centred on the face, greyed
// while the key is disabled. A picture larger than the face is scaled down to it, and nothing is
// drawn outside the key. It paints every pixel of the key.
class KeyFace {
  public:
    // Drawn as a whole, so that a canvas that keeps its drawings draws a face it has drawn before
    // as one picture.
    void Draw(Canvas& canvas, const KeyLook& look);
    // The part of the key's place inside its bevel, where its caption and picture stand: all that
    // enabling or disabling the key changes.
    static Rect Inside(const Rect& place);

  private:
    void DrawFace(Canvas& canvas, const KeyLook& look);

    FittedCaption caption_;
};

}  // namespace kelvo::painted
