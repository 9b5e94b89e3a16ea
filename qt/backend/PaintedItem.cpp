#include "backend/PaintedItem.h"

#include "backend/PaintedBackend.h"

namespace kelvo::qt {

PaintedItem::PaintedItem(PaintedBackend& backend, const ChildDesign& design)
    : backend_(backend),
      name_(ChildName(design)),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      visible_(design.visible),
      hasFont_(design.hasFont),
      font_(design.font),
      shownFont_(hasFont_ ? DesignFont(font_, font_.size) : QFont()),
      place_(Computed()) {}

QRect PaintedItem::Computed() const {
    const TwipsPerPixel twips = backend_.Twips();
    return QRect(ToPixels(left_, twips.x), ToPixels(top_, twips.y), ToPixels(width_, twips.x),
                 ToPixels(height_, twips.y));
}

void PaintedItem::Repaint() const {
    if (visible_) {
        backend_.Update(place_);
    }
}

void PaintedItem::Moved(const QRect& before) const {
    backend_.Moved(*this, before);
    if (before == place_) {
        backend_.Tell(*this, visible_ ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    } else {
        backend_.Tell(*this, QAccessible::LocationChanged);
    }
}

}  // namespace kelvo::qt
