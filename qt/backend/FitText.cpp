#include "backend/FitText.h"

#include <QFontMetricsF>
#include <algorithm>

namespace kelvo::qt {

namespace {

constexpr qreal kSmallestPoints = 6;

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, qreal width) {
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide <= width || width <= 0) {
        return font;
    }
    QFont shown = font;
    shown.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * width / wide));
    return shown;
}

}  // namespace kelvo::qt
