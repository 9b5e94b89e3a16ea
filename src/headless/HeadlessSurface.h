#pragma once

#include <string>
#include <vector>

#include "headless/Faults.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Widgets.h"

namespace kelvo::headless {

// One drawing command as the surface recorded it.
struct DrawCommand {
    enum class Kind { Line, Fill } kind;
    float x1, y1, x2, y2;
    Colour colour;

    bool operator==(const DrawCommand&) const = default;
};

// The control's surface: its size and the drawing since the last clear.
class KELVO_EXPORT HeadlessSurface : public Surface {
  public:
    explicit HeadlessSurface(const SurfaceDesign& design);

    float Width() const override;
    void SetWidth(float twips) override;
    float Height() const override;
    void SetHeight(float twips) override;
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void FillBox(float x1, float y1, float x2, float y2, Colour colour) override;
    void SetHandlers(SurfaceHandlers handlers) override { handlers_ = std::move(handlers); }

    // The host sets the size; that is no access of the control's and cannot be made to fail.
    void Place(float width, float height) {
        width_ = width;
        height_ = height;
    }
    float StoredWidth() const { return width_; }
    float StoredHeight() const { return height_; }
    Colour BackColour() const { return backColour_; }
    const std::vector<DrawCommand>& Drawing() const { return drawing_; }
    Faults& Injected() { return faults_; }
    const SurfaceHandlers& Handlers() const { return handlers_; }

  private:
    float width_;
    float height_;
    Colour backColour_;
    std::vector<DrawCommand> drawing_;
    SurfaceHandlers handlers_;
    kelvo::headless::Faults faults_;
};

}  // namespace kelvo::headless
