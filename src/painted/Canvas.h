#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "painted/Geometry.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Widgets.h"

namespace kelvo::painted {

// The face every caption is shown in: the design's Windows faces are not on the panels, and
// every canvas shows the keypad in this one (a web canvas names it first in its font list).
inline constexpr const char* kFace = "DejaVu Sans";

// A caption's font as shown: the face above at a size in points (1/72 inch of logical pixels at
// 96 per inch, as the toolkits take points) and a weight from 100 (thin) to 900 (black), 400
// normal and 700 bold.
struct TextFont {
    double points = 0;
    int weight = 400;
    bool operator==(const TextFont&) const = default;
};

// A text laid out in one font by a canvas, ready to be drawn as often as it is shown. Only the
// canvas that made it knows what else is inside.
class KELVO_EXPORT TextLayout {
  public:
    virtual ~TextLayout() = default;
    // The box the text fills, from the left of its first glyph to the right of its last, and from
    // the font's ascent to its descent.
    virtual SizeF Extent() const = 0;
};

// What the painted keypad draws on: a toolkit's painter (QPainter), a web page's 2D context.
// Lengths are logical pixels of the item; the canvas maps them to device pixels, so that the
// keypad is as crisp at a scale factor of 2 as at 1. Everything is drawn opaque, in the order of
// the calls, each call over what was drawn before; colours are 0x00BBGGRR.
class KELVO_EXPORT Canvas {
  public:
    virtual ~Canvas() = default;

    // Every pixel of the rectangle in the colour.
    virtual void Fill(const Rect& box, Colour colour) = 0;
    // A line one logical pixel wide, whatever the scale, from the middle of pixel `a` to the
    // middle of pixel `b`, with square ends, so that both end pixels are covered.
    virtual void Line(Point a, Point b, Colour colour) = 0;

    // The text laid out in the font. A caption is laid out once and drawn at every paint.
    virtual std::unique_ptr<TextLayout> LayOut(const std::string& text, const TextFont& font) = 0;
    // How far the text advances the pen in the font: a blank's width, for the room kept beside a
    // caption.
    virtual double Advance(const std::string& text, const TextFont& font) = 0;
    // The laid-out text with the top left corner of its extent at `at`.
    virtual void Text(const TextLayout& text, PointF at, Colour colour) = 0;

    // The size a picture is shown at, in logical pixels, in its normal or greyed form (that of a
    // disabled key); none for a picture this canvas cannot show.
    virtual std::optional<SizeF> PictureSize(const Picture& picture, bool greyed) = 0;
    // The picture scaled to fill `box`, cut to `clip`.
    virtual void DrawPicture(const Picture& picture, bool greyed, const RectF& box,
                             const Rect& clip) = 0;

    // What `draw` draws over every pixel of `box`: a canvas that keeps what it drew draws it again
    // from its store when the same `look` was drawn on a box of that size before. `look` names
    // all that the drawing depends on but its place and the picture, which the canvas tells
    // apart itself. By default it is drawn each time.
    virtual void Kept(const std::string& look, const Picture* picture, const Rect& box,
                      const std::function<void(Canvas&)>& draw) {
        static_cast<void>(look);
        static_cast<void>(picture);
        static_cast<void>(box);
        draw(*this);
    }
};

}  // namespace kelvo::painted
