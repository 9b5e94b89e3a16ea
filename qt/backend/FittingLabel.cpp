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
    const QRectF room = contentsRect();
    QFont shown = font();
    const qreal wide = QFontMetricsF(shown).horizontalAdvance(text());
    if (wide > room.width() && room.width() > 0) {
        shown.setPointSizeF(std::max(kSmallestPoints, shown.pointSizeF() * room.width() / wide));
    }
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, static_cast<int>(alignment()), text());
}

}  // namespace kelvo::qt
