#include "backend/QtPictureBox.h"

#include "backend/QtColours.h"
#include "backend/QtPictures.h"

namespace kelvo::qt {

QtPictureBox::QtPictureBox(QWidget& window, const ChildDesign& design, TwipsPerPixel twips)
    : QtControl(new QLabel(&window), design, twips) {
    QLabel& l = *widget();
    l.setAlignment(Qt::AlignCenter);
    l.setAutoFillBackground(true);
    QPalette palette = l.palette();
    palette.setColor(QPalette::Window, ToQColor(design.backColour));
    l.setPalette(palette);
}

void QtPictureBox::SetPicture(PictureHandle picture) {
    if (picture == picture_) {
        return;
    }
    picture_ = std::move(picture);
    if (widget()) {
        widget()->setPixmap(PixmapOf(picture_));
    }
}

}  // namespace kelvo::qt
