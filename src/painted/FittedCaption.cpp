#include "painted/FittedCaption.h"

#include <algorithm>

namespace kelvo::painted {

namespace {

constexpr double kSmallestPoints = 6;

}  // namespace

// Laid out in its own font first: most captions fit, and they are then shaped once.
const TextLayout& FittedCaption::For(Canvas& canvas, const std::string& text, const TextFont& font,
                                     double room) {
    if (!caption_ || text != text_ || room != room_ || font != font_) {
        text_ = text;
        font_ = font;
        room_ = room;
        caption_ = canvas.LayOut(text, font);
        const double wide = caption_->Extent().width;
        if (wide > room && room > 0) {
            TextFont smaller = font;
            smaller.points = std::max(kSmallestPoints, font.points * room / wide);
            caption_ = canvas.LayOut(text, smaller);
        }
    }
    return *caption_;
}

}  // namespace kelvo::painted
