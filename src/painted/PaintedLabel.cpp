#include "painted/PaintedLabel.h"

#include <string>

#include "painted/Look.h"
#include "painted/PaintedBackend.h"
#include "platform/FloatText.h"

namespace kelvo::painted {

PaintedLabel::PaintedLabel(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design),
      text_(CaptionText(design.caption, design.font)),
      fore_(design.hasForeColour ? design.foreColour : 0),
      back_(design.backColour),
      alignment_(design.alignment),
      border_(design.border) {}

void PaintedLabel::SetCaption(const std::string& caption) {
    std::string text = CaptionText(caption, font_);
    if (text != text_) {
        text_ = std::move(text);
        Repaint();
        backend_.Tell(*this, Change::Name);
    }
}

void PaintedLabel::SetForeColor(Colour colour) {
    if (colour != fore_) {
        fore_ = colour;
        Repaint();
    }
}

void PaintedLabel::SetBackColor(Colour colour) {
    if (colour != back_) {
        back_ = colour;
        Repaint();
    }
}

double PaintedLabel::Blank(Canvas& canvas) const {
    if (blank_ < 0 || blankFont_ != shownFont_) {
        blankFont_ = shownFont_;
        blank_ = canvas.Advance(" ", shownFont_);
    }
    return blank_;
}

// A label shows the same few texts again and again (the display's values, a warning): drawn as a
// whole, a canvas that keeps its drawings draws a label it has drawn before as one picture.
void PaintedLabel::Paint(Canvas& canvas, const Rect& room) const {
    const std::string look =
        "label " + std::to_string(place_.Width()) + 'x' + std::to_string(place_.Height()) + ' ' +
        std::to_string(room.Left() - place_.Left()) + ' ' +
        std::to_string(room.Right() - place_.Right()) + ' ' + std::to_string(fore_) + ' ' +
        std::to_string(back_) + ' ' + std::to_string(static_cast<int>(alignment_)) +
        (border_ ? " border " : " ") + number::GeneralText(shownFont_.points, 17) + ' ' +
        std::to_string(shownFont_.weight) + ' ' + text_;
    canvas.Kept(look, nullptr, place_, [&](Canvas& c) { Draw(c, room); });
}

void PaintedLabel::Draw(Canvas& canvas, const Rect& room) const {
    const Rect& r = place_;
    canvas.Fill(r, back_);
    // The caption keeps a blank's width clear of a border and of an item in front that covers
    // part of the label, so that it never reads as one with the other's text.
    const double blank = Blank(canvas);
    RectF free = RectF::Of(room);
    if (room.Left() > r.Left()) {
        free.SetLeft(free.left + blank);
    }
    if (room.Right() < r.Right()) {
        free.SetRight(free.Right() - blank);
    }
    if (border_) {
        // A single sunken line, shaded at the top and left, lit at the bottom and right.
        canvas.Fill(Rect(r.Left(), r.Top(), r.Width(), 1), look::kShade);
        canvas.Fill(Rect(r.Left(), r.Top(), 1, r.Height()), look::kShade);
        canvas.Fill(Rect(r.Left() + 1, r.Bottom(), r.Width() - 1, 1), look::kLit);
        canvas.Fill(Rect(r.Right(), r.Top() + 1, 1, r.Height() - 1), look::kLit);
        free = free.Intersected(RectF::Of(r).Adjusted(1 + blank, 1, -1 - blank, -1));
    }
    if (text_.empty() || free.width <= 0) {
        return;
    }
    const TextLayout& caption = caption_.For(canvas, text_, shownFont_, free.width);
    const SizeF size = caption.Extent();
    double x = free.left;
    if (alignment_ == Alignment::Right) {
        x = free.Right() - size.width;
    } else if (alignment_ == Alignment::Center) {
        x = free.left + (free.width - size.width) / 2;
    }
    const double y = free.top + (free.height - size.height) / 2;
    canvas.Text(caption, {x, y}, fore_);
}

}  // namespace kelvo::painted
