#pragma once

#include "backend/KeyButton.h"
#include "backend/QtControl.h"

namespace kelvo::qt {

class QtButton : public QtControl<Button, KeyButton> {
  public:
    QtButton(QWidget& window, const ChildDesign& design, TwipsPerPixel twips);

    // The control's own flag, whether or not its window is enabled.
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void SetCaption(const std::string& caption) override;
    void SetPicture(PictureHandle picture) override;
    void SetFocus() override;
    void SetHandlers(ButtonHandlers handlers) override;

  private:
    PictureHandle picture_;
};

}  // namespace kelvo::qt
