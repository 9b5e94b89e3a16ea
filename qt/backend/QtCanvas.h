#pragma once

#include <QPainter>

#include "painted/Canvas.h"

namespace kelvo::qt {

// The painted keypad's canvas on a QPainter, in the painter's logical pixels. Captions are laid
// out as QStaticText, shaped once and drawn at every paint; pictures are those Qt loaded
// (QtPictures.h).
class QtCanvas : public painted::Canvas {
  public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void Fill(const painted::Rect& box, Colour colour) override;
    void Line(painted::Point a, painted::Point b, Colour colour) override;
    std::unique_ptr<painted::TextLayout> LayOut(const std::string& text,
                                                const painted::TextFont& font) override;
    double Advance(const std::string& text, const painted::TextFont& font) override;
    void Text(const painted::TextLayout& text, painted::PointF at, Colour colour) override;
    std::optional<painted::SizeF> PictureSize(const Picture& picture, bool greyed) override;
    void DrawPicture(const Picture& picture, bool greyed, painted::PointF at,
                     const painted::Rect* clip) override;

  private:
    QPainter& painter_;
};

}  // namespace kelvo::qt
