#include "backend/PaintedSurface.h"

#include <algorithm>

#include "backend/PaintedBackend.h"
#include "backend/QtColours.h"
#include "platform/Twips.h"

namespace kelvo::qt {

PaintedSurface::PaintedSurface(PaintedBackend& backend, const SurfaceDesign& design)
    : backend_(backend),
      back_(ToQColor(design.backColour)),
      size_(ToPixels(design.width, backend.Twips().x), ToPixels(design.height, backend.Twips().y)) {
    backend_.Resize(size_);
}

float PaintedSurface::Width() const {
    return ToTwips(backend_.HostSize(size_).width(), backend_.Twips().x);
}

void PaintedSurface::SetWidth(float twips) {
    size_.setWidth(std::max(0, ToPixels(twips, backend_.Twips().x)));
    backend_.Resize(size_);
}

float PaintedSurface::Height() const {
    return ToTwips(backend_.HostSize(size_).height(), backend_.Twips().y);
}

void PaintedSurface::SetHeight(float twips) {
    size_.setHeight(std::max(0, ToPixels(twips, backend_.Twips().y)));
    backend_.Resize(size_);
}

void PaintedSurface::Clear() {
    if (!commands_.empty()) {
        commands_.clear();
        backend_.Update(QRect(QPoint(0, 0), backend_.HostSize(size_)));
    }
}

// Both ends of a line belong to it, and both corners of a box, whichever way round they come.
void PaintedSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    const TwipsPerPixel twips = backend_.Twips();
    const QPoint a(ToPixels(x1, twips.x), ToPixels(y1, twips.y));
    const QPoint b(ToPixels(x2, twips.x), ToPixels(y2, twips.y));
    const QRect box = QRect(a, b).normalized();
    const bool straight = a.x() == b.x() || a.y() == b.y();
    Record({box, straight ? QLine() : QLine(a, b), ToQColor(colour)});
}

void PaintedSurface::FillBox(float x1, float y1, float x2, float y2, Colour colour) {
    const TwipsPerPixel twips = backend_.Twips();
    const QPoint a(ToPixels(x1, twips.x), ToPixels(y1, twips.y));
    const QPoint b(ToPixels(x2, twips.x), ToPixels(y2, twips.y));
    Record({QRect(a, b).normalized(), QLine(), ToQColor(colour)});
}

// Drawing that a later command paints over entirely shows nothing and goes: a host that draws the
// frame again and again keeps one frame.
void PaintedSurface::Record(Command command) {
    const bool covers = command.line.isNull();
    std::erase_if(commands_, [&](const Command& c) {
        return c == command || (covers && command.box.contains(c.box));
    });
    if (commands_.size() >= kMostCommands) {
        commands_.erase(commands_.begin());
    }
    commands_.push_back(command);
    backend_.Update(command.box);
}

void PaintedSurface::Paint(QPainter& painter, const QRect& exposed) const {
    painter.fillRect(exposed, back_);
    for (const Command& c : commands_) {
        if (!c.box.intersects(exposed)) {
            continue;
        }
        if (c.line.isNull()) {
            painter.fillRect(c.box, c.colour);
        } else {
            // One logical pixel wide, whatever the scale: the pen is not cosmetic.
            painter.setPen(QPen(c.colour, 1, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QLineF(c.line).translated(0.5, 0.5));
        }
    }
}

}  // namespace kelvo::qt
