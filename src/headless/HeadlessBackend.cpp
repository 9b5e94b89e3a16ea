#include "headless/HeadlessBackend.h"

#include <utility>

#include "headless/HeadlessPlatform.h"
#include "platform/Deliver.h"

namespace kelvo::headless {

std::shared_ptr<Surface> HeadlessBackend::CreateSurface(const SurfaceDesign& design) {
    surface_ = std::make_shared<HeadlessSurface>(design);
    return surface_;
}

std::shared_ptr<Button> HeadlessBackend::CreateButton(const ChildDesign& design) {
    auto button = std::make_shared<HeadlessButton>(design, *this);
    children_.push_back(button);
    return button;
}

std::shared_ptr<Label> HeadlessBackend::CreateLabel(const ChildDesign& design) {
    auto label = std::make_shared<HeadlessLabel>(design);
    children_.push_back(label);
    return label;
}

std::shared_ptr<PictureBox> HeadlessBackend::CreatePictureBox(const ChildDesign& design) {
    auto box = std::make_shared<HeadlessPictureBox>(design);
    children_.push_back(box);
    return box;
}

std::shared_ptr<Timer> HeadlessBackend::CreateTimer(const ChildDesign& design) {
    timer_ = std::make_shared<HeadlessTimer>(design, platform_.Clock());
    platform_.Clock().Register(timer_);
    return timer_;
}

ScreenMetrics& HeadlessBackend::Screen() {
    return platform_;
}
NumberLocale& HeadlessBackend::Locale() {
    return platform_;
}
PictureLoader& HeadlessBackend::Pictures() {
    return platform_;
}
MessageBox& HeadlessBackend::Messages() {
    return platform_;
}

HeadlessControl* HeadlessBackend::Child(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

HeadlessButton* HeadlessBackend::ButtonNamed(const std::string& name) const {
    return dynamic_cast<HeadlessButton*>(Child(name));
}

HeadlessLabel* HeadlessBackend::LabelNamed(const std::string& name) const {
    return dynamic_cast<HeadlessLabel*>(Child(name));
}

HeadlessPictureBox* HeadlessBackend::PictureBoxNamed(const std::string& name) const {
    return dynamic_cast<HeadlessPictureBox*>(Child(name));
}

uint64_t HeadlessBackend::ChildWrites() const {
    uint64_t writes = 0;
    for (const auto& child : children_) {
        writes += child->Writes();
    }
    return writes;
}

void HeadlessBackend::MoveFocus(HeadlessButton* button) {
    HeadlessButton* old = focus_;
    focus_ = button;
    if (old && old != button) {
        old->LostFocus();
    }
}

void HeadlessBackend::KeyDown(int16_t code, int16_t shift) {
    if (focus_) {
        focus_->KeyDown(code, shift);
    }
}

void HeadlessBackend::KeyUp(int16_t code, int16_t shift) {
    if (focus_) {
        focus_->KeyUp(code, shift);
    }
}

void HeadlessBackend::Show() {
    if (surface_) {
        Deliver(surface_->Handlers().show);
    }
}

void HeadlessBackend::Hide() {
    if (surface_) {
        Deliver(surface_->Handlers().hide);
    }
}

void HeadlessBackend::ClickSurface() {
    if (surface_) {
        Deliver(surface_->Handlers().click);
    }
}

void HeadlessBackend::Resize(float width, float height) {
    if (!surface_) {
        return;
    }
    auto keep = surface_;
    keep->Place(width, height);
    Deliver(keep->Handlers().resize);
}

namespace {

bool Contains(const HeadlessControl& child, float x, float y) {
    return x >= child.StoredLeft() && x < child.StoredLeft() + child.StoredWidth() &&
           y >= child.StoredTop() && y < child.StoredTop() + child.StoredHeight();
}

}  // namespace

HeadlessControl* HeadlessBackend::ChildAt(float x, float y) const {
    for (const auto& child : children_) {
        if (child->StoredVisible() && Contains(*child, x, y)) {
            return child.get();
        }
    }
    return nullptr;
}

bool HeadlessBackend::OnSurface(float x, float y) const {
    return surface_ && x >= 0 && y >= 0 && x < surface_->StoredWidth() &&
           y < surface_->StoredHeight();
}

// The handlers may end the control and this window with it, so each delivery comes last and
// the button lives through it on its own.
void HeadlessBackend::Press(float x, float y) {
    if (held_ != Held::Nothing || !OnSurface(x, y)) {
        return;
    }
    auto* button = dynamic_cast<HeadlessButton*>(ChildAt(x, y));
    if (!button || !button->StoredEnabled()) {
        held_ = Held::Surface;
        return;
    }
    held_ = Held::Button;
    const auto keep = button->shared_from_this();
    captured_ = keep;
    keep->Down();
}

void HeadlessBackend::Release(float x, float y) {
    const Held held = std::exchange(held_, Held::Nothing);
    if (held == Held::Surface) {
        if (OnSurface(x, y)) {
            ClickSurface();
        }
        return;
    }
    const auto button = std::exchange(captured_, {}).lock();
    if (held != Held::Button || !button) {
        return;
    }
    const bool over = ChildAt(x, y) == button.get();
    const std::weak_ptr<const bool> window = alive_;
    button->Up();
    // A window ended by the release's handler delivers no click.
    if (over && !window.expired()) {
        button->Click();
    }
}

}  // namespace kelvo::headless
