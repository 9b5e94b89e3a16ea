#include "backend/FittingLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "backend/FitText.h"

namespace kelvo::qt {

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Inside a border, the caption keeps a blank's width clear of it.
    const qreal blank =
        frameWidth() > 0 ? QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) : 0;
    const QRectF room = QRectF(contentsRect()).adjusted(blank, 0, -blank, 0);
    painter.setFont(FittedFont(font(), text(), room.width()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, static_cast<int>(alignment()), text());
}

}  // namespace kelvo::qt
