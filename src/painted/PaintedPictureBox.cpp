#include "painted/PaintedPictureBox.h"

namespace kelvo::painted {

PaintedPictureBox::PaintedPictureBox(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design), back_(design.backColour) {}

void PaintedPictureBox::SetPicture(PictureHandle picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
        Repaint();
    }
}

void PaintedPictureBox::Paint(Canvas& canvas, const Rect&) const {
    canvas.Fill(place_, back_);
    if (!picture_) {
        return;
    }
    if (const std::optional<SizeF> natural = canvas.PictureSize(*picture_, false)) {
        // A picture larger than its box is scaled down to it, never drawn over the keys.
        const SizeF size = ScaledDownInto(
            *natural, {static_cast<double>(place_.Width()), static_cast<double>(place_.Height())});
        canvas.DrawPicture(
            *picture_, false,
            {place_.Left() + (place_.Width() - size.width) / 2,
             place_.Top() + (place_.Height() - size.height) / 2, size.width, size.height},
            place_);
    }
}

}  // namespace kelvo::painted
