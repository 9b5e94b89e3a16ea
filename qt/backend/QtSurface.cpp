#include "backend/QtSurface.h"

#include <QPainter>
#include <algorithm>

#include "backend/QtColours.h"
#include "platform/Deliver.h"

namespace kelvo::qt {

QtSurface::QtSurface(QWidget& window, const SurfaceDesign& design, TwipsPerPixel twips)
    : window_(&window),
      twips_(twips),
      back_(ToQColor(design.backColour)),
      size_(ToPixels(design.width, twips.x), ToPixels(design.height, twips.y)) {
    window.resize(size_);
}

float QtSurface::Width() const {
    return window_ ? ToTwips(window_->width(), twips_.x) : 0;
}

void QtSurface::SetWidth(float twips) {
    Resize(QSize(ToPixels(twips, twips_.x), size_.height()));
}

float QtSurface::Height() const {
    return window_ ? ToTwips(window_->height(), twips_.y) : 0;
}

void QtSurface::SetHeight(float twips) {
    Resize(QSize(size_.width(), ToPixels(twips, twips_.y)));
}

void QtSurface::Resize(QSize size) {
    if (!window_) {
        return;
    }
    size_ = size;
    // Layouts place the keypad by its size hint, which follows the size the keypad gives itself.
    window_->updateGeometry();
    if (window_->size() != size) {
        window_->resize(size);
    }
}

// The image is the keypad's own size, whatever size the host gives the window: a host's size
// must not decide what the keypad allocates. Paint fills the rest with the back colour.
QImage& QtSurface::Image() {
    const qreal ratio = window_ ? window_->devicePixelRatioF() : 1.0;
    const QSize want = size_ * ratio;
    if (image_.isNull() || image_.width() < want.width() || image_.height() < want.height()) {
        QImage grown(want.expandedTo(image_.size()), QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        grown.fill(back_);
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
        image_ = grown;
    }
    return image_;
}

void QtSurface::Clear() {
    image_ = QImage();
    Image();
    if (window_) {
        window_->update();
    }
}

QPoint QtSurface::At(float x, float y) const {
    return QPoint(ToPixels(x, twips_.x), ToPixels(y, twips_.y));
}

void QtSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    QPainter p(&Image());
    p.setPen(QPen(ToQColor(colour), 0));
    p.drawLine(At(x1, y1), At(x2, y2));
    if (window_) {
        window_->update();
    }
}

void QtSurface::FillBox(float x1, float y1, float x2, float y2, Colour colour) {
    const QPoint a = At(x1, y1);
    const QPoint b = At(x2, y2);
    // Both corners belong to the box, whichever way round they are given.
    const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    QPainter p(&Image());
    p.fillRect(box, ToQColor(colour));
    if (window_) {
        window_->update();
    }
}

// Only the exposed part is painted: a key that changes exposes none of the surface, and a large
// fill costs more than the key itself.
void QtSurface::Paint(QPainter& painter, const QRect& exposed) const {
    const qreal ratio = image_.devicePixelRatio();
    const QRect kept = exposed & QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize());
    if (kept != exposed) {
        painter.fillRect(exposed, back_);
    }
    if (!kept.isEmpty()) {
        painter.drawImage(kept, image_,
                          QRectF(QPointF(kept.topLeft()) * ratio, QSizeF(kept.size()) * ratio));
    }
}

void QtSurface::Shown() const {
    Deliver(handlers_.show);
}

void QtSurface::Hidden() const {
    Deliver(handlers_.hide);
}

void QtSurface::Resized() const {
    Deliver(handlers_.resize);
}

void QtSurface::Clicked() const {
    Deliver(handlers_.click);
}

}  // namespace kelvo::qt
