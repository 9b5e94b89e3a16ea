#include "backend/FitText.h"

#include <QFontMetricsF>
#include <QTransform>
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

const QStaticText& FittedCaption::For(const QString& text, const QFont& font, qreal room) {
    if (text != text_ || room != room_ || font != font_) {
        text_ = text;
        font_ = font;
        room_ = room;
        caption_ = QStaticText(text);
        caption_.setTextFormat(Qt::PlainText);
        shown_ = FittedFont(font, text, room);
        caption_.prepare(QTransform(), shown_);
    }
    return caption_;
}

}  // namespace kelvo::qt
