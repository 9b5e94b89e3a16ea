#pragma once

#include "painted/PaintedItem.h"

namespace kelvo::painted {

// A picture box: its picture centred on its back colour.
class KELVO_EXPORT PaintedPictureBox : public PaintedControl<PictureBox> {
  public:
    PaintedPictureBox(PaintedBackend& backend, const ChildDesign& design);

    void SetPicture(PictureHandle picture) override;
    void Paint(Canvas& canvas, const Rect& room) const override;

    const PictureHandle& Picture() const { return picture_; }

  private:
    PictureHandle picture_;
    Colour back_;
};

}  // namespace kelvo::painted
