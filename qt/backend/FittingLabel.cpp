#include "backend/FittingLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace kelvo::qt {

namespace {

constexpr qreal kSmallestPoints = 6;

}  // namespace

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QFont shown = font();
    // Inside a border, the caption keeps a blank's width clear of it.
    const qreal blank =
        frameWidth() > 0 ? QFontMetricsF(shown).horizontalAdvance(QLatin1Char(' ')) : 0;
    const QRectF room = QRectF(contentsRect()).adjusted(blank, 0, -blank, 0);
    const qreal wide = QFontMetricsF(shown).horizontalAdvance(text());
    if (wide > room.width() && room.width() > 0) {
        shown.setPointSizeF(std::max(kSmallestPoints, shown.pointSizeF() * room.width() / wide));
    }
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, static_cast<int>(alignment()), text());
}

}  // namespace kelvo::qt
