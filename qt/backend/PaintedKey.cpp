#include "backend/PaintedKey.h"

#include "backend/PaintedBackend.h"
#include "backend/QtColours.h"
#include "backend/QtPictures.h"

namespace kelvo::qt {

PaintedKey::PaintedKey(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design),
      enabled_(design.enabled),
      text_(CaptionText(design.caption, design.font)),
      face_(ToQColor(design.backColour)) {}

void PaintedKey::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Repaint();
        QAccessible::State changed;
        changed.disabled = true;
        backend_.TellState(*this, changed);
    }
}

void PaintedKey::SetCaption(const std::string& caption) {
    QString text = CaptionText(caption, font_);
    if (text != text_) {
        text_ = std::move(text);
        Repaint();
        backend_.Tell(*this, QAccessible::NameChanged);
    }
}

void PaintedKey::SetPicture(PictureHandle picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
        Repaint();
    }
}

void PaintedKey::SetFocus() {
    backend_.Focus(*this);
}

void PaintedKey::SetDown(bool down) {
    if (down != down_) {
        down_ = down;
        Repaint();
        QAccessible::State changed;
        changed.pressed = true;
        backend_.TellState(*this, changed);
    }
}

void PaintedKey::Paint(QPainter& painter, const QRect&) const {
    const QtPicture* picture = QtPictureOf(picture_);
    const QImage* image = picture ? (enabled_ ? &picture->Image() : &picture->Greyed()) : nullptr;
    look_.Draw(painter, {.place = place_,
                         .face = face_,
                         .down = down_,
                         .enabled = enabled_,
                         .text = &text_,
                         .font = &shownFont_,
                         .picture = image});
}

}  // namespace kelvo::qt
