#include "painted/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelvo::qt {

namespace {

constexpr float kTwipsPerInch = 1440;

float PerPixel(qreal dotsPerInch) {
    return dotsPerInch > 0 ? kTwipsPerInch / static_cast<float>(dotsPerInch) : 15;
}

}  // namespace

QtScreen::QtScreen(const QScreen* screen) {
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        twips_ = {PerPixel(screen->logicalDotsPerInchX()), PerPixel(screen->logicalDotsPerInchY())};
    }
}

}  // namespace kelvo::qt
