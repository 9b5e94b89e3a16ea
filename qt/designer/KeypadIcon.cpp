#include "KeypadIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Drawn(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const qreal unit = side / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(QRectF(0, 0, side, side));
    // The display, cyan as an untouched value.
    painter.setBrush(QColor(0x00, 0xFF, 0xFF));
    painter.drawRect(QRectF(unit, unit, 14 * unit, 3 * unit));
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawRect(
                QRectF((1 + 5 * column) * unit, (5 + 2.75 * row) * unit, 4 * unit, 2.25 * unit));
        }
    }
    return pixmap;
}

}  // namespace

QIcon KeypadIcon() {
    QIcon icon;
    for (const int side : {16, 22, 32, 64}) {
        icon.addPixmap(Drawn(side));
    }
    return icon;
}
