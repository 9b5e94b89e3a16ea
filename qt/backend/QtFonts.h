#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <string>

#include "platform/Design.h"

namespace kelvo::qt {

// The face every design font is shown in: the design's Windows faces are not on these machines.
inline constexpr const char* kFace = "DejaVu Sans";

// The design font at the given size in points.
QFont DesignFont(const Font& design, float points);

// A caption as it is shown: a symbol font's character codes become the Unicode characters that
// look like the symbol font's glyphs.
QString CaptionText(const std::string& caption, const Font& font);

}  // namespace kelvo::qt
