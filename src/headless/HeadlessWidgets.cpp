#include "headless/HeadlessWidgets.h"

#include "headless/HeadlessBackend.h"
#include "platform/Deliver.h"

namespace kelvo::headless {

std::string PicturePath(const PictureHandle& picture) {
    const auto* p = dynamic_cast<const HeadlessPicture*>(picture.get());
    return p ? p->Path() : "none";
}

HeadlessControl::HeadlessControl(const ChildDesign& design)
    : name_(ChildName(design)),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      visible_(design.visible),
      hasFont_(design.hasFont),
      fontSize_(design.font.size) {}

float HeadlessControl::GetFontSize() const {
    if (!hasFont_) {
        throw Failure(failure::kNoSuchMember);
    }
    return Load(fontSize_, "FontSize");
}

void HeadlessControl::PutFontSize(float points) {
    if (!hasFont_) {
        throw Failure(failure::kNoSuchMember);
    }
    Store(fontSize_, points, "FontSize");
}

HeadlessLabel::HeadlessLabel(const ChildDesign& design)
    : WithGeometry(design),
      caption_(design.caption),
      foreColour_(design.hasForeColour ? design.foreColour : 0),
      backColour_(design.backColour) {}

HeadlessButton::HeadlessButton(const ChildDesign& design, HeadlessBackend& backend)
    : WithGeometry(design), backend_(backend), enabled_(design.enabled), caption_(design.caption) {}

void HeadlessButton::SetFocus() {
    faults_.Check("Focus", Access::Set);
    backend_.MoveFocus(this);
}

bool HeadlessButton::Down() {
    if (!Reachable()) {
        return false;
    }
    Deliver(handlers_.mouseDown);
    return true;
}

bool HeadlessButton::Up() {
    if (!Reachable()) {
        return false;
    }
    Deliver(handlers_.mouseUp);
    return true;
}

bool HeadlessButton::Click() {
    if (!Reachable()) {
        return false;
    }
    Deliver(handlers_.click);
    return true;
}

void HeadlessButton::KeyDown(int16_t code, int16_t shift) {
    if (Reachable()) {
        Deliver(handlers_.keyDown, code, shift);
    }
}

void HeadlessButton::KeyUp(int16_t code, int16_t shift) {
    if (Reachable()) {
        Deliver(handlers_.keyUp, code, shift);
    }
}

void HeadlessButton::LostFocus() {
    Deliver(handlers_.lostFocus);
}

}  // namespace kelvo::headless
