#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

// Colours are 24-bit values laid out 0x00BBGGRR.
using Colour = int32_t;

// Character sets of a font: the symbol set maps its own glyphs onto the character codes.
enum class Charset : uint8_t { Ansi = 0, Symbol = 2 };

struct Font {
    std::string face;
    float size = 0;  // points
    int weight = 400;
    Charset charset = Charset::Ansi;
};

enum class ChildKind : uint8_t { PictureBox, Button, Label, Timer };

enum class Alignment : uint8_t { Left, Right, Center };

// How a child control is designed, as a form stores it; a back end creates the child from it.
// Lengths are in twips. A caption in a symbol font holds the font's character code as the
// Unicode code point of the same number (U+00E7 for code 0xE7), encoded in UTF-8.
struct ChildDesign {
    std::string name;
    int index = -1;  // element of a control array, or -1
    ChildKind kind = ChildKind::Button;
    std::string caption;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool hasFont = false;
    Font font;
    int tabIndex = -1;
    Colour backColour = 0;
    bool hasForeColour = false;
    Colour foreColour = 0;
    bool visible = true;
    bool enabled = true;
    int timerInterval = 0;  // milliseconds, timers only
    Alignment alignment = Alignment::Left;
    bool border = false;
};

// The name a child is known by: its design name, with the index for an element of an array
// ("Taste7").
inline std::string ChildName(const ChildDesign& design) {
    return design.index >= 0 ? design.name + std::to_string(design.index) : design.name;
}

// The control's own surface as designed.
struct SurfaceDesign {
    Colour backColour = 0;
    float width = 0;
    float height = 0;
};

}  // namespace kelvo
