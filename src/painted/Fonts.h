#pragma once

#include <string>

#include "painted/Canvas.h"
#include "platform/Design.h"

namespace kelvo::painted {

// The design font at the given size in points, as shown.
TextFont ShownFont(const Font& design, float points);

// A caption as it is shown: a symbol font's character codes become the Unicode characters that
// look like the symbol font's glyphs.
std::string CaptionText(const std::string& caption, const Font& font);

}  // namespace kelvo::painted
