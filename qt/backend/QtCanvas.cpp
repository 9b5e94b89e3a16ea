#include "backend/QtCanvas.h"

#include <QFontMetricsF>
#include <QStaticText>
#include <QTransform>

#include "backend/QtColours.h"
#include "backend/QtFonts.h"
#include "backend/QtGeometry.h"
#include "backend/QtPictures.h"

namespace kelvo::qt {

namespace {

class QtTextLayout : public painted::TextLayout {
  public:
    QtTextLayout(const std::string& text, const QFont& font)
        : text_(QString::fromStdString(text)), font_(font) {
        text_.setTextFormat(Qt::PlainText);
        text_.prepare(QTransform(), font_);
    }
    painted::SizeF Extent() const override {
        const QSizeF size = text_.size();
        return {size.width(), size.height()};
    }
    // Drawn in the font it was laid out in: a painter's other font lays it out again.
    void Draw(QPainter& painter, QPointF at) const {
        painter.setFont(font_);
        painter.drawStaticText(at, text_);
    }

  private:
    QStaticText text_;
    QFont font_;
};

const QImage* ImageOf(const Picture& picture, bool greyed) {
    const auto* loaded = dynamic_cast<const QtPicture*>(&picture);
    if (!loaded) {
        return nullptr;
    }
    const QImage& image = greyed ? loaded->Greyed() : loaded->Image();
    return image.isNull() ? nullptr : &image;
}

}  // namespace

void QtCanvas::Fill(const painted::Rect& box, Colour colour) {
    painter_.fillRect(ToQRect(box), ToQColor(colour));
}

// One logical pixel wide, whatever the scale: the pen is not cosmetic.
void QtCanvas::Line(painted::Point a, painted::Point b, Colour colour) {
    painter_.setPen(QPen(ToQColor(colour), 1, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(QLineF(QLine(ToQPoint(a), ToQPoint(b))).translated(0.5, 0.5));
}

std::unique_ptr<painted::TextLayout> QtCanvas::LayOut(const std::string& text,
                                                      const painted::TextFont& font) {
    return std::make_unique<QtTextLayout>(text, ToQFont(font));
}

double QtCanvas::Advance(const std::string& text, const painted::TextFont& font) {
    const QFontMetricsF metrics(ToQFont(font));
    const QString shown = QString::fromStdString(text);
    return shown.size() == 1 ? metrics.horizontalAdvance(shown.front())
                             : metrics.horizontalAdvance(shown);
}

void QtCanvas::Text(const painted::TextLayout& text, painted::PointF at, Colour colour) {
    painter_.setPen(ToQColor(colour));
    static_cast<const QtTextLayout&>(text).Draw(painter_, QPointF(at.x, at.y));
}

std::optional<painted::SizeF> QtCanvas::PictureSize(const Picture& picture, bool greyed) {
    const QImage* image = ImageOf(picture, greyed);
    if (!image) {
        return std::nullopt;
    }
    const QSizeF size = image->deviceIndependentSize();
    return painted::SizeF{size.width(), size.height()};
}

void QtCanvas::DrawPicture(const Picture& picture, bool greyed, painted::PointF at,
                           const painted::Rect* clip) {
    const QImage* image = ImageOf(picture, greyed);
    if (!image) {
        return;
    }
    if (!clip) {
        painter_.drawImage(QPointF(at.x, at.y), *image);
        return;
    }
    painter_.save();
    painter_.setClipRect(ToQRect(*clip), Qt::IntersectClip);
    painter_.drawImage(QPointF(at.x, at.y), *image);
    painter_.restore();
}

}  // namespace kelvo::qt
