#pragma once

#include <vector>

#include "painted/Canvas.h"
#include "painted/Geometry.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Widgets.h"

namespace kelvo::painted {

class PaintedBackend;

// The keypad's own surface. What is drawn on it is kept as drawing commands in logical pixels,
// never as an image, and played at every paint: it stays crisp at any scale factor and costs the
// same at any size the host gives the keypad.
class KELVO_EXPORT PaintedSurface : public Surface {
  public:
    PaintedSurface(PaintedBackend& backend, const SurfaceDesign& design);

    float Width() const override;
    void SetWidth(float twips) override;
    float Height() const override;
    void SetHeight(float twips) override;
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void FillBox(float x1, float y1, float x2, float y2, Colour colour) override;
    void SetHandlers(SurfaceHandlers handlers) override { handlers_ = std::move(handlers); }

    const SurfaceHandlers& Handlers() const { return handlers_; }
    // The size the keypad gave itself, in logical pixels.
    painted::Size Size() const { return size_; }
    Colour Back() const { return back_; }
    // The back colour and the drawing over the exposed rectangle.
    void Paint(Canvas& canvas, const Rect& exposed) const;

    // Drawing kept at most; past it the oldest goes. The keypad itself keeps a dozen.
    static constexpr size_t kMostCommands = 4096;

  private:
    struct Command {
        Rect box;              // what it covers
        bool slanted = false;  // a line from `a` to `b` within the box; else the box filled
        Point a;
        Point b;
        Colour colour = 0;
        bool operator==(const Command&) const = default;
    };

    void Record(Command command);

    PaintedBackend& backend_;
    Colour back_;
    painted::Size size_;
    std::vector<Command> commands_;
    SurfaceHandlers handlers_;
};

}  // namespace kelvo::painted
