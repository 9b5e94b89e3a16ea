#include "backend/PaintedPictureBox.h"

#include "backend/QtColours.h"
#include "backend/QtPictures.h"

namespace kelvo::qt {

PaintedPictureBox::PaintedPictureBox(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design), back_(ToQColor(design.backColour)) {}

void PaintedPictureBox::SetPicture(PictureHandle picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
        Repaint();
    }
}

void PaintedPictureBox::Paint(QPainter& painter, const QRect&) const {
    painter.fillRect(place_, back_);
    if (const QtPicture* picture = QtPictureOf(picture_)) {
        const QImage& image = picture->Image();
        const QSizeF size = image.deviceIndependentSize();
        const QPointF at(place_.left() + (place_.width() - size.width()) / 2,
                         place_.top() + (place_.height() - size.height()) / 2);
        painter.save();
        painter.setClipRect(place_, Qt::IntersectClip);
        painter.drawImage(at, image);
        painter.restore();
    }
}

}  // namespace kelvo::qt
