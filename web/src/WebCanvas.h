#pragma once

#include <emscripten/val.h>

#include "painted/Canvas.h"

namespace kelvo::web {

// A picture the page loaded, known to the page by its number.
class WebPicture : public Picture {
  public:
    explicit WebPicture(int number) : number_(number) {}
    int Number() const { return number_; }

  private:
    int number_;
};

// The painted keypad's canvas on a page's 2D context, through the element's drawing object
// (kelvo-eingabemaske.js, class Zeichner): lengths in CSS pixels, which the context maps to
// device pixels, and colours as "#RRGGBB".
class WebCanvas : public painted::Canvas {
  public:
    explicit WebCanvas(emscripten::val zeichner) : zeichner_(std::move(zeichner)) {}

    void Fill(const painted::Rect& box, Colour colour) override;
    void Line(painted::Point a, painted::Point b, Colour colour) override;
    std::unique_ptr<painted::TextLayout> LayOut(const std::string& text,
                                                const painted::TextFont& font) override;
    double Advance(const std::string& text, const painted::TextFont& font) override;
    void Text(const painted::TextLayout& text, painted::PointF at, Colour colour) override;
    std::optional<painted::SizeF> PictureSize(const Picture& picture, bool greyed) override;
    void DrawPicture(const Picture& picture, bool greyed, const painted::RectF& box,
                     const painted::Rect& clip) override;

  private:
    emscripten::val zeichner_;
};

}  // namespace kelvo::web
