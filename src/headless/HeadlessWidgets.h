#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "headless/Faults.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Widgets.h"

// In-memory child controls: every property is stored and can be read back, every access can be
// made to fail, and input reaches a control only where a real platform would deliver it.
namespace kelvo::headless {

class HeadlessBackend;

// A picture that remembers the file it came from.
class KELVO_EXPORT HeadlessPicture : public Picture {
  public:
    explicit HeadlessPicture(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The path a picture was loaded from, or "none".
KELVO_EXPORT std::string PicturePath(const PictureHandle& picture);

// Properties every positioned child shares; each write that changes a value is counted.
class KELVO_EXPORT HeadlessControl {
  public:
    explicit HeadlessControl(const ChildDesign& design);
    virtual ~HeadlessControl() = default;

    const std::string& Name() const { return name_; }
    bool HasFont() const { return hasFont_; }
    Faults& Injected() { return faults_; }
    // Writes that changed a stored value, since creation.
    uint64_t Writes() const { return writes_; }

    float StoredLeft() const { return left_; }
    float StoredTop() const { return top_; }
    float StoredWidth() const { return width_; }
    float StoredHeight() const { return height_; }
    bool StoredVisible() const { return visible_; }
    float StoredFontSize() const { return fontSize_; }

  protected:
    template <class T>
    void Store(T& slot, const T& value, const char* property) {
        faults_.Check(property, Access::Set);
        if (!(slot == value)) {
            slot = value;
            ++writes_;
        }
    }
    template <class T>
    const T& Load(const T& slot, const char* property) const {
        faults_.Check(property, Access::Get);
        return slot;
    }
    float GetFontSize() const;
    void PutFontSize(float points);

    std::string name_;
    float left_, top_, width_, height_;
    bool visible_;
    bool hasFont_;
    float fontSize_;
    kelvo::headless::Faults faults_;
    uint64_t writes_ = 0;
};

// The Control members of an interface, stored in a HeadlessControl.
template <class Interface>
class WithGeometry : public Interface, public HeadlessControl {
  public:
    using HeadlessControl::HeadlessControl;

    float Left() const override { return Load(left_, "Left"); }
    void SetLeft(float v) override { Store(left_, v, "Left"); }
    float Top() const override { return Load(top_, "Top"); }
    void SetTop(float v) override { Store(top_, v, "Top"); }
    float Width() const override { return Load(width_, "Width"); }
    void SetWidth(float v) override { Store(width_, v, "Width"); }
    float Height() const override { return Load(height_, "Height"); }
    void SetHeight(float v) override { Store(height_, v, "Height"); }
    bool Visible() const override { return Load(visible_, "Visible"); }
    void SetVisible(bool v) override { Store(visible_, v, "Visible"); }
    float FontSize() const override { return GetFontSize(); }
    void SetFontSize(float v) override { PutFontSize(v); }
};

class KELVO_EXPORT HeadlessButton : public WithGeometry<Button>,
                                    public std::enable_shared_from_this<HeadlessButton> {
  public:
    HeadlessButton(const ChildDesign& design, HeadlessBackend& backend);

    bool Enabled() const override { return Load(enabled_, "Enabled"); }
    void SetEnabled(bool v) override { Store(enabled_, v, "Enabled"); }
    void SetCaption(const std::string& caption) override { Store(caption_, caption, "Caption"); }
    void SetPicture(PictureHandle picture) override { Store(picture_, picture, "Picture"); }
    void SetFocus() override;
    void SetHandlers(ButtonHandlers handlers) override { handlers_ = std::move(handlers); }

    bool StoredEnabled() const { return enabled_; }
    const std::string& StoredCaption() const { return caption_; }
    const PictureHandle& StoredPicture() const { return picture_; }

    // Input as the platform delivers it: only while the button is enabled and visible.
    // Each returns whether the input reached the button.
    bool Down();
    bool Up();
    bool Click();
    // Keys come to the focused button alone, and only while it is enabled and visible; the loss
    // of the focus reaches it whatever its state.
    void KeyDown(int16_t code, int16_t shift);
    void KeyUp(int16_t code, int16_t shift);
    void LostFocus();

  private:
    bool Reachable() const { return enabled_ && visible_; }

    HeadlessBackend& backend_;
    bool enabled_;
    std::string caption_;
    PictureHandle picture_;
    ButtonHandlers handlers_;
};

class KELVO_EXPORT HeadlessLabel : public WithGeometry<Label> {
  public:
    explicit HeadlessLabel(const ChildDesign& design);

    void SetCaption(const std::string& caption) override { Store(caption_, caption, "Caption"); }
    Colour ForeColor() const override { return Load(foreColour_, "ForeColor"); }
    void SetForeColor(Colour c) override { Store(foreColour_, c, "ForeColor"); }
    Colour BackColor() const override { return Load(backColour_, "BackColor"); }
    void SetBackColor(Colour c) override { Store(backColour_, c, "BackColor"); }

    const std::string& StoredCaption() const { return caption_; }
    Colour StoredForeColor() const { return foreColour_; }
    Colour StoredBackColor() const { return backColour_; }

  private:
    std::string caption_;
    Colour foreColour_;
    Colour backColour_;
};

class KELVO_EXPORT HeadlessPictureBox : public WithGeometry<PictureBox> {
  public:
    using WithGeometry::WithGeometry;

    void SetPicture(PictureHandle picture) override { Store(picture_, picture, "Picture"); }
    const PictureHandle& StoredPicture() const { return picture_; }

  private:
    PictureHandle picture_;
};

}  // namespace kelvo::headless
