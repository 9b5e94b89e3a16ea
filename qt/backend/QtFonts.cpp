#include "backend/QtFonts.h"

#include <QCoreApplication>
#include <map>
#include <tuple>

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

// A keypad shows a handful of fonts, the same on every keypad: each is made once and shared, as
// Qt shares a copied font's data. They go with the application, before Qt's font cache does.
QFont DesignFont(const Font& design, float points) {
    static std::map<std::tuple<float, int, Charset>, QFont> made;
    if (made.empty()) {
        qAddPostRoutine([] { made.clear(); });
    }
    const auto key = std::make_tuple(points, design.weight, design.charset);
    if (const auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    QFont font(kFace);
    const double scale = design.charset == Charset::Symbol ? kSymbolScale : 1.0;
    font.setPointSizeF(points * scale);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    return made.emplace(key, font).first->second;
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
