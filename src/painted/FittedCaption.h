#pragma once

#include <memory>
#include <string>

#include "painted/Canvas.h"

namespace kelvo::painted {

// A caption laid out once for its text, font and room: an item is repainted on every touch, its
// caption seldom changes. It is shown in its own font, or in a smaller size of it when it is
// wider than its room: a cut caption would mislead the operator.
class FittedCaption {
  public:
    const TextLayout& For(Canvas& canvas, const std::string& text, const TextFont& font,
                          double room);

  private:
    std::unique_ptr<TextLayout> caption_;
    std::string text_;
    TextFont font_;
    double room_ = -1;
};

}  // namespace kelvo::painted
