#include "Chrome.h"

namespace kelvo::demo {

namespace {

// A rounded label with a coloured face; returns its left edge so the next can stand before it.
int PaintPill(QPainter& painter, int right, int centreY, const QString& text, const QColor& face,
              Scale scale) {
    painter.setFont(scale.font(12, QFont::Bold));
    const int w = painter.fontMetrics().horizontalAdvance(text) + scale.px(20);
    const int h = scale.px(24);
    const QRect pill(right - w, centreY - h / 2, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(pill, h / 2.0, h / 2.0);
    painter.setPen(colour::kHeaderText);
    painter.drawText(pill, Qt::AlignCenter, text);
    return pill.left();
}

}  // namespace

ChromeHeights ChromeFor(Scale scale) {
    return {scale.px(56), scale.px(34), scale.px(28)};
}

void PaintHeader(QPainter& painter, const QRect& area, Scale scale, const QDateTime& now) {
    painter.fillRect(area, colour::kHeader);
    painter.fillRect(QRect(area.left(), area.bottom() - scale.px(2), area.width(), scale.px(3)),
                     colour::kSelection);
    const int left = area.left() + scale.px(16);
    painter.setPen(colour::kHeaderText);
    painter.setFont(scale.font(19, QFont::Bold));
    painter.drawText(QRect(left, area.top() + scale.px(6), area.width() / 2, scale.px(26)),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BZ-400 Machining centre"));
    painter.setPen(colour::kHeaderDim);
    painter.setFont(scale.font(12));
    painter.drawText(QRect(left, area.top() + scale.px(31), area.width() / 2, scale.px(18)),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Cell 2 \u00B7 Program O4711 \u00B7 Operator level 2"));

    const int right = area.right() - scale.px(16);
    painter.setPen(colour::kHeaderText);
    painter.setFont(scale.font(20, QFont::Bold));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    const int timeWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("00:00:00"));
    painter.drawText(QRect(right - timeWidth, area.top() + scale.px(4), timeWidth, scale.px(28)),
                     Qt::AlignRight | Qt::AlignVCenter, time);
    painter.setPen(colour::kHeaderDim);
    painter.setFont(scale.font(12));
    painter.drawText(
        QRect(right - timeWidth * 2, area.top() + scale.px(31), timeWidth * 2, scale.px(18)),
        Qt::AlignRight | Qt::AlignVCenter, now.toString(QStringLiteral("yyyy-MM-dd")));

    const int centreY = area.top() + (area.height() - scale.px(3)) / 2;
    int edge = right - timeWidth - scale.px(24);
    edge = PaintPill(painter, edge, centreY, QStringLiteral("NO ALARMS"), QColor(0x4A, 0x5D, 0x70),
                     scale);
    PaintPill(painter, edge - scale.px(8), centreY, QStringLiteral("AUTOMATIC"), colour::kRunning,
              scale);
}

void PaintTitleStrip(QPainter& painter, const QRect& area, Scale scale) {
    painter.fillRect(area, colour::kTitleStrip);
    painter.setPen(colour::kBorder);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(colour::kText);
    painter.setFont(scale.font(15, QFont::Bold));
    const QRect inner = area.adjusted(scale.px(16), 0, -scale.px(16), 0);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Process parameters"));
    painter.setPen(colour::kDimText);
    painter.setFont(scale.font(12));
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Touch a value to change it"));
}

void PaintFooter(QPainter& painter, const QRect& area, Scale scale, const QString& status,
                 bool locked) {
    painter.fillRect(area, colour::kHeader);
    const QRect inner = area.adjusted(scale.px(16), 0, -scale.px(16), 0);
    painter.setPen(colour::kHeaderDim);
    painter.setFont(scale.font(11));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, status);
    painter.setPen(locked ? colour::kLocked : colour::kHeaderText);
    painter.setFont(scale.font(11, QFont::Bold));
    painter.drawText(
        inner, Qt::AlignRight | Qt::AlignVCenter,
        locked ? QStringLiteral("ENTRY LOCKED: only ESC works") : QStringLiteral("ENTRY FREE"));
}

}  // namespace kelvo::demo
