#include "painted/PaintedItem.h"

#include "painted/PaintedBackend.h"

namespace kelvo::painted {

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
      shownFont_(hasFont_ ? painted::ShownFont(font_, font_.size) : TextFont{}),
      place_(Computed()) {}

Rect PaintedItem::Computed() const {
    const TwipsPerPixel twips = backend_.Twips();
    return Rect(ToPixels(left_, twips.x), ToPixels(top_, twips.y), ToPixels(width_, twips.x),
                ToPixels(height_, twips.y));
}

void PaintedItem::Repaint() const {
    if (visible_) {
        backend_.Update(place_);
    }
}

void PaintedItem::Moved(const Rect& before) const {
    if (!backend_.IsShown()) {
        // Building the keypad sets each child's four sides one by one: nothing shows them yet.
        settleFrom_ = unsettled_ ? settleFrom_.United(before) : before;
        unsettled_ = true;
        return;
    }
    backend_.Moved(*this, before);
    if (before == place_) {
        backend_.Tell(*this, visible_ ? Change::Shown : Change::Hidden);
    } else {
        backend_.Tell(*this, Change::Moved);
    }
}

bool PaintedItem::Settle() const {
    if (!unsettled_) {
        return false;
    }
    unsettled_ = false;
    backend_.Tell(
        *this, settleFrom_ == place_ ? (visible_ ? Change::Shown : Change::Hidden) : Change::Moved);
    return true;
}

}  // namespace kelvo::painted
