#include "painted/Fonts.h"

namespace kelvo::painted {

namespace {

// The symbol font's glyphs fill their em square; the Unicode arrows stand in a smaller box.
constexpr double kSymbolScale = 1.6;

struct Symbol {
    const char* code;     // as the design writes it, in UTF-8
    const char* unicode;  // its look-alike in the shown face
};

// The symbol-font characters the keypad uses.
constexpr Symbol kSymbols[] = {
    {"\u00E7", "\u2B05"},  // heavy arrow pointing left: the delete key
};

}  // namespace

TextFont ShownFont(const Font& design, float points) {
    const double scale = design.charset == Charset::Symbol ? kSymbolScale : 1.0;
    return {.points = points * scale, .weight = design.weight};
}

// UTF-8 never starts a character inside another one's bytes, so a character is replaced where
// its bytes stand.
std::string CaptionText(const std::string& caption, const Font& font) {
    if (font.charset != Charset::Symbol) {
        return caption;
    }
    std::string shown = caption;
    for (const Symbol& s : kSymbols) {
        const std::string code = s.code;
        for (size_t at = shown.find(code); at != std::string::npos; at = shown.find(code, at + 1)) {
            shown.replace(at, code.size(), s.unicode);
        }
    }
    return shown;
}

}  // namespace kelvo::painted
