#include "backend/QtScreen.h"

#include <QScreen>

namespace kelvo::qt {

namespace {

constexpr float kTwipsPerInch = 1440;

float PerPixel(qreal dotsPerInch) {
    return dotsPerInch > 0 ? kTwipsPerInch / static_cast<float>(dotsPerInch) : 15;
}

}  // namespace

QtScreen::QtScreen(const QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        twips_ = {PerPixel(screen->logicalDotsPerInchX()), PerPixel(screen->logicalDotsPerInchY())};
    }
}

}  // namespace kelvo::qt
