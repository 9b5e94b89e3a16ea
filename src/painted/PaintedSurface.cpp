#include "painted/PaintedSurface.h"

#include <algorithm>

#include "painted/PaintedBackend.h"
#include "platform/Twips.h"

namespace kelvo::painted {

PaintedSurface::PaintedSurface(PaintedBackend& backend, const SurfaceDesign& design)
    : backend_(backend),
      back_(design.backColour),
      size_{ToPixels(design.width, backend.Twips().x), ToPixels(design.height, backend.Twips().y)} {
    backend_.Resize(size_);
}

float PaintedSurface::Width() const {
    return ToTwips(backend_.HostSize(size_).width, backend_.Twips().x);
}

void PaintedSurface::SetWidth(float twips) {
    size_.width = std::max(0, ToPixels(twips, backend_.Twips().x));
    backend_.Resize(size_);
}

float PaintedSurface::Height() const {
    return ToTwips(backend_.HostSize(size_).height, backend_.Twips().y);
}

void PaintedSurface::SetHeight(float twips) {
    size_.height = std::max(0, ToPixels(twips, backend_.Twips().y));
    backend_.Resize(size_);
}

void PaintedSurface::Clear() {
    if (!commands_.empty()) {
        commands_.clear();
        backend_.Update(Rect({0, 0}, backend_.HostSize(size_)));
    }
}

// Both ends of a line belong to it, and both corners of a box, whichever way round they come.
void PaintedSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    const TwipsPerPixel twips = backend_.Twips();
    const Point a{ToPixels(x1, twips.x), ToPixels(y1, twips.y)};
    const Point b{ToPixels(x2, twips.x), ToPixels(y2, twips.y)};
    const bool straight = a.x == b.x || a.y == b.y;
    Record({.box = Rect::Spanning(a, b),
            .slanted = !straight,
            .a = straight ? Point{} : a,
            .b = straight ? Point{} : b,
            .colour = colour});
}

void PaintedSurface::FillBox(float x1, float y1, float x2, float y2, Colour colour) {
    const TwipsPerPixel twips = backend_.Twips();
    const Point a{ToPixels(x1, twips.x), ToPixels(y1, twips.y)};
    const Point b{ToPixels(x2, twips.x), ToPixels(y2, twips.y)};
    Record({.box = Rect::Spanning(a, b), .slanted = false, .a = {}, .b = {}, .colour = colour});
}

// Drawing that a later command paints over entirely shows nothing and goes: a host that draws the
// frame again and again keeps one frame.
void PaintedSurface::Record(Command command) {
    const bool covers = !command.slanted;
    std::erase_if(commands_, [&](const Command& c) {
        return c == command || (covers && command.box.Contains(c.box));
    });
    if (commands_.size() >= kMostCommands) {
        commands_.erase(commands_.begin());
    }
    commands_.push_back(command);
    backend_.Update(command.box);
}

void PaintedSurface::Paint(Canvas& canvas, const Rect& exposed) const {
    canvas.Fill(exposed, back_);
    for (const Command& c : commands_) {
        if (!c.box.Intersects(exposed)) {
            continue;
        }
        if (c.slanted) {
            canvas.Line(c.a, c.b, c.colour);
        } else {
            canvas.Fill(c.box, c.colour);
        }
    }
}

}  // namespace kelvo::painted
