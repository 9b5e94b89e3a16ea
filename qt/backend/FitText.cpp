#include "backend/FitText.h"

#include <QTransform>
#include <algorithm>

namespace kelvo::qt {

namespace {

constexpr qreal kSmallestPoints = 6;

}  // namespace

// Laid out in its own font first: most captions fit, and they are then shaped once.
const QStaticText& FittedCaption::For(const QString& text, const QFont& font, qreal room) {
    if (text != text_ || room != room_ || font != font_) {
        text_ = text;
        font_ = font;
        room_ = room;
        caption_ = QStaticText(text);
        caption_.setTextFormat(Qt::PlainText);
        shown_ = font;
        caption_.prepare(QTransform(), shown_);
        const qreal wide = caption_.size().width();
        if (wide > room && room > 0) {
            shown_.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * room / wide));
            caption_.prepare(QTransform(), shown_);
        }
    }
    return caption_;
}

}  // namespace kelvo::qt
