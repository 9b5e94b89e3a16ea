#pragma once

#include <QPainter>

#include "painted/Canvas.h"

namespace kelvo::qt {

// The painted keypad's canvas on a QPainter, in the painter's logical pixels. Captions are laid
// out as QStaticText, shaped once per text, font and thread and shared by the keypads painted
// there; pictures are those Qt loaded (QtPictures.h). What is drawn as kept (a key's face) is drawn
// once per look, size and kind of image in the process, into an image of the target's own format,
// and copied from then on.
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
    void DrawPicture(const Picture& picture, bool greyed, const painted::RectF& box,
                     const painted::Rect& clip) override;
    void Kept(const std::string& look, const Picture* picture, const painted::Rect& box,
              const std::function<void(painted::Canvas&)>& draw) override;

  private:
    QPainter& painter_;
};

}  // namespace kelvo::qt
