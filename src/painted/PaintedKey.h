#pragma once

#include <string>

#include "painted/KeyFace.h"
#include "painted/PaintedItem.h"

namespace kelvo::painted {

// A keypad key. It tells its handlers what the painted back end routes to it: presses, releases,
// clicks and, while it holds the keypad's focus, keys and the loss of that focus.
class KELVO_EXPORT PaintedKey : public PaintedControl<Button> {
  public:
    PaintedKey(PaintedBackend& backend, const ChildDesign& design);

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    void SetCaption(const std::string& caption) override;
    void SetPicture(PictureHandle picture) override;
    void SetFocus() override;
    void SetHandlers(ButtonHandlers handlers) override { handlers_ = std::move(handlers); }

    void Paint(Canvas& canvas, const Rect& room) const override;

    const ButtonHandlers& Handlers() const { return handlers_; }
    // A pointer reaches a key only while it is enabled and shown.
    bool Reachable() const { return enabled_ && visible_; }
    bool ReadsKeys() const { return handlers_.keyDown || handlers_.keyUp; }
    // Shown sunk in while the pointer that pressed it is over it.
    void SetDown(bool down);
    bool Down() const { return down_; }
    // The caption as shown, in UTF-8.
    const std::string& Text() const { return text_; }
    const PictureHandle& Picture() const { return picture_; }

  private:
    bool enabled_;
    std::string text_;
    std::string standIn_;
    PictureHandle picture_;
    Colour face_;
    ButtonHandlers handlers_;
    bool down_ = false;
    mutable KeyFace look_;
};

}  // namespace kelvo::painted
