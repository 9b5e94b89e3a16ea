#pragma once

#include <QWidget>

#include "backend/QtControl.h"
#include "platform/Services.h"

namespace kelvo::qt {

// Twips per pixel of the screen the window opens on, taken once: the keypad lays itself out for
// it at creation, and every length after that is converted with the same figure.
class QtScreen : public ScreenMetrics {
  public:
    explicit QtScreen(const QWidget& window);

    float TwipsPerPixelX() const override { return twips_.x; }
    float TwipsPerPixelY() const override { return twips_.y; }
    TwipsPerPixel Twips() const { return twips_; }

  private:
    TwipsPerPixel twips_;
};

}  // namespace kelvo::qt
