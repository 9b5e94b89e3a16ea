#pragma once

#include "platform/Services.h"
#include "platform/Twips.h"

class QScreen;

namespace kelvo::qt {

// Twips per pixel of the screen the keypad opens on, taken once: the keypad lays itself out for
// it at creation, and every length after that is converted with the same figure.
class QtScreen : public ScreenMetrics {
  public:
    // Without a screen, the primary one; without any, the design screen's 15.
    explicit QtScreen(const QScreen* screen);

    float TwipsPerPixelX() const override { return twips_.x; }
    float TwipsPerPixelY() const override { return twips_.y; }
    TwipsPerPixel Twips() const { return twips_; }

  private:
    TwipsPerPixel twips_;
};

}  // namespace kelvo::qt
