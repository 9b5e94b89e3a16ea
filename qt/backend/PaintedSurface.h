#pragma once

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/Design.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

class PaintedBackend;

// The keypad's own surface. What is drawn on it is kept as drawing commands in logical pixels,
// never as an image, and played at every paint: it stays crisp at any scale factor and costs the
// same at any size the host gives the keypad.
class PaintedSurface : public Surface {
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
    QSize Size() const { return size_; }
    const QColor& Back() const { return back_; }
    // The back colour and the drawing over the exposed rectangle.
    void Paint(QPainter& painter, const QRect& exposed) const;

    // Drawing kept at most; past it the oldest goes. The keypad itself keeps a dozen.
    static constexpr size_t kMostCommands = 4096;

  private:
    struct Command {
        QRect box;   // what it covers
        QLine line;  // a slanted line within the box; null for a filled box
        QColor colour;
        bool operator==(const Command&) const = default;
    };

    void Record(Command command);

    PaintedBackend& backend_;
    QColor back_;
    QSize size_;
    std::vector<Command> commands_;
    SurfaceHandlers handlers_;
};

}  // namespace kelvo::qt
