#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/HeadlessSurface.h"
#include "headless/HeadlessTimer.h"
#include "headless/HeadlessWidgets.h"
#include "platform/Backend.h"
#include "platform/Export.h"

namespace kelvo::headless {

class HeadlessPlatform;

// The window of one control instance: it creates the children, keeps them by name and plays the
// platform's part in input, focus, showing, hiding and resizing.
class KELVO_EXPORT HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(HeadlessPlatform& platform) : platform_(platform) {}

    std::shared_ptr<Surface> CreateSurface(const SurfaceDesign& design) override;
    std::shared_ptr<Button> CreateButton(const ChildDesign& design) override;
    std::shared_ptr<Label> CreateLabel(const ChildDesign& design) override;
    std::shared_ptr<PictureBox> CreatePictureBox(const ChildDesign& design) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;

    ScreenMetrics& Screen() override;
    NumberLocale& Locale() override;
    PictureLoader& Pictures() override;
    MessageBox& Messages() override;

    // Children by name ("Taste0" to "Taste9", "TasteOk", "Ausgabe", ...); null when unknown.
    HeadlessControl* Child(const std::string& name) const;
    HeadlessButton* ButtonNamed(const std::string& name) const;
    HeadlessLabel* LabelNamed(const std::string& name) const;
    HeadlessPictureBox* PictureBoxNamed(const std::string& name) const;
    HeadlessTimer* TimerChild() const { return timer_.get(); }
    HeadlessSurface* SurfaceOf() const { return surface_.get(); }
    // Every positioned child, in the order created.
    const std::vector<std::shared_ptr<HeadlessControl>>& Children() const { return children_; }
    // Child property writes that changed a value, over all children.
    uint64_t ChildWrites() const;

    // Focus: one button or none. Moving it away from a button tells that button.
    HeadlessButton* Focus() const { return focus_; }
    void MoveFocus(HeadlessButton* button);

    // Keyboard input goes to the focused button whatever its state.
    void KeyDown(int16_t code, int16_t shift = 0);
    void KeyUp(int16_t code, int16_t shift = 0);

    // The host shows, hides, clicks or resizes the control.
    void Show();
    void Hide();
    void ClickSurface();
    void Resize(float width, float height);

    // One finger (or the mouse) at a point of the surface, in twips. The frontmost visible child
    // under the point takes the press; an enabled button hears of it, and of the release wherever
    // that comes, and of a click when the release comes over it. A press that no button takes is
    // the surface's, which is clicked when the release comes over the surface. A second press
    // while one is held is ignored.
    void Press(float x, float y);
    void Release(float x, float y);

  private:
    HeadlessPlatform& platform_;
    std::shared_ptr<HeadlessSurface> surface_;
    std::shared_ptr<HeadlessTimer> timer_;
    std::vector<std::shared_ptr<HeadlessControl>> children_;
    HeadlessButton* focus_ = nullptr;

    enum class Held : uint8_t { Nothing, Surface, Button };
    // The frontmost visible child containing the point, or null.
    HeadlessControl* ChildAt(float x, float y) const;
    bool OnSurface(float x, float y) const;
    Held held_ = Held::Nothing;
    std::weak_ptr<HeadlessButton> captured_;
    // Lives as long as the window, for deliveries that must know whether it still stands.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace kelvo::headless
