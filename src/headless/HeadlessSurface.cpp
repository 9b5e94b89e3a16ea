#include "headless/HeadlessSurface.h"

namespace kelvo::headless {

HeadlessSurface::HeadlessSurface(const SurfaceDesign& design)
    : width_(design.width), height_(design.height), backColour_(design.backColour) {}

float HeadlessSurface::Width() const {
    faults_.Check("Width", Access::Get);
    return width_;
}

void HeadlessSurface::SetWidth(float twips) {
    faults_.Check("Width", Access::Set);
    width_ = twips;
}

float HeadlessSurface::Height() const {
    faults_.Check("Height", Access::Get);
    return height_;
}

void HeadlessSurface::SetHeight(float twips) {
    faults_.Check("Height", Access::Set);
    height_ = twips;
}

void HeadlessSurface::Clear() {
    faults_.Check("Clear", Access::Set);
    drawing_.clear();
}

void HeadlessSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    faults_.Check("Line", Access::Set);
    drawing_.push_back({DrawCommand::Kind::Line, x1, y1, x2, y2, colour});
}

void HeadlessSurface::FillBox(float x1, float y1, float x2, float y2, Colour colour) {
    faults_.Check("FillBox", Access::Set);
    drawing_.push_back({DrawCommand::Kind::Fill, x1, y1, x2, y2, colour});
}

}  // namespace kelvo::headless
