#pragma once

#include <QColor>

#include "backend/PaintedItem.h"

namespace kelvo::qt {

// A picture box: its picture centred on its back colour.
class PaintedPictureBox : public PaintedControl<PictureBox> {
  public:
    PaintedPictureBox(PaintedBackend& backend, const ChildDesign& design);

    void SetPicture(PictureHandle picture) override;
    void Paint(QPainter& painter, const QRect& room) const override;

    const PictureHandle& Picture() const { return picture_; }

  private:
    PictureHandle picture_;
    QColor back_;
};

}  // namespace kelvo::qt
