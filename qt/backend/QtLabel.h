#pragma once

#include "backend/FittingLabel.h"
#include "backend/QtControl.h"

namespace kelvo::qt {

class QtLabel : public QtControl<Label, FittingLabel> {
  public:
    QtLabel(QWidget& window, const ChildDesign& design, TwipsPerPixel twips);

    void SetCaption(const std::string& caption) override;
    Colour ForeColor() const override { return fore_; }
    void SetForeColor(Colour colour) override;
    Colour BackColor() const override { return back_; }
    void SetBackColor(Colour colour) override;

  private:
    void Colourise(QPalette::ColorRole role, Colour colour);

    Colour fore_;
    Colour back_;
};

}  // namespace kelvo::qt
