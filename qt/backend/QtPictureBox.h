#pragma once

#include <QLabel>

#include "backend/QtControl.h"

namespace kelvo::qt {

class QtPictureBox : public QtControl<PictureBox, QLabel> {
  public:
    QtPictureBox(QWidget& window, const ChildDesign& design, TwipsPerPixel twips);

    void SetPicture(PictureHandle picture) override;

  private:
    PictureHandle picture_;
};

}  // namespace kelvo::qt
