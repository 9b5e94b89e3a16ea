#pragma once

#include <string>

#include "painted/FittedCaption.h"
#include "painted/PaintedItem.h"

namespace kelvo::painted {

// A label: a caption on its back colour, in a sunken border where the design gives one. It never
// cuts its caption: one wider than its room is drawn in a smaller size of its font. Captions are
// plain text: "< min" is a limit mark, not markup.
class KELVO_EXPORT PaintedLabel : public PaintedControl<Label> {
  public:
    PaintedLabel(PaintedBackend& backend, const ChildDesign& design);

    void SetCaption(const std::string& caption) override;
    Colour ForeColor() const override { return fore_; }
    void SetForeColor(Colour colour) override;
    Colour BackColor() const override { return back_; }
    void SetBackColor(Colour colour) override;

    void Paint(Canvas& canvas, const Rect& room) const override;

    // The caption as shown, in UTF-8.
    const std::string& Text() const { return text_; }

  private:
    void Draw(Canvas& canvas, const Rect& room) const;
    // A blank's width in the shown font, measured again only when the font changed.
    double Blank(Canvas& canvas) const;

    std::string text_;
    Colour fore_;
    Colour back_;
    Alignment alignment_;
    bool border_;
    mutable FittedCaption caption_;
    mutable TextFont blankFont_;
    mutable double blank_ = -1;
};

}  // namespace kelvo::painted
