#include "backend/QtFonts.h"

namespace kelvo::qt {

namespace {

// The symbol font's glyphs fill their em square; the Unicode arrows stand in a smaller box.
constexpr double kSymbolScale = 1.6;

struct Symbol {
    char32_t code;
    char32_t unicode;
};

// The symbol-font characters the keypad uses, with their look-alikes in the shown face.
constexpr Symbol kSymbols[] = {
    {0xE7, 0x2B05},  // heavy arrow pointing left: the delete key
};

}  // namespace

QFont DesignFont(const Font& design, float points) {
    QFont font(kFace);
    const double scale = design.charset == Charset::Symbol ? kSymbolScale : 1.0;
    font.setPointSizeF(points * scale);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    return font;
}

QString CaptionText(const std::string& caption, const Font& font) {
    QString text = QString::fromStdString(caption);
    if (font.charset != Charset::Symbol) {
        return text;
    }
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        char32_t look = c;
        for (const auto& s : kSymbols) {
            if (s.code == c) {
                look = s.unicode;
            }
        }
        shown += QString::fromUcs4(&look, 1);
    }
    return shown;
}

}  // namespace kelvo::qt
