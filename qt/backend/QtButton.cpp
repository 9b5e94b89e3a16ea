#include "backend/QtButton.h"

#include "backend/QtColours.h"
#include "backend/QtPictures.h"

namespace kelvo::qt {

QtButton::QtButton(QWidget& window, const ChildDesign& design, TwipsPerPixel twips)
    : QtControl(new KeyButton(&window), design, twips) {
    KeyButton& b = *widget();
    QPalette palette = b.palette();
    palette.setColor(QPalette::Button, ToQColor(design.backColour));
    b.setPalette(palette);
    b.setText(CaptionText(design.caption, design.font));
    b.setEnabled(design.enabled);
}

bool QtButton::Enabled() const {
    return widget() && !widget()->testAttribute(Qt::WA_Disabled);
}

void QtButton::SetEnabled(bool enabled) {
    if (widget() && Enabled() != enabled) {
        widget()->setEnabled(enabled);
    }
}

void QtButton::SetCaption(const std::string& caption) {
    const QString text = CaptionText(caption, font());
    if (widget() && widget()->text() != text) {
        widget()->setText(text);
    }
}

void QtButton::SetPicture(PictureHandle picture) {
    if (picture == picture_) {
        return;
    }
    picture_ = std::move(picture);
    if (!widget()) {
        return;
    }
    const QPixmap pixmap = PixmapOf(picture_);
    widget()->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
    widget()->setIconSize(pixmap.size());
}

void QtButton::SetFocus() {
    if (widget()) {
        widget()->setFocus(Qt::OtherFocusReason);
    }
}

void QtButton::SetHandlers(ButtonHandlers handlers) {
    if (widget()) {
        widget()->SetHandlers(std::move(handlers));
    }
}

}  // namespace kelvo::qt
