#include "painted/QtFonts.h"

#include <QCoreApplication>
#include <map>
#include <utility>

namespace kelvo::qt {

// A keypad shows a handful of fonts, the same on every keypad: each is made once and shared, as
// Qt shares a copied font's data. They go with the application, before Qt's font cache does.
// Captions fitted to their room come in sizes of their own, so the store is bounded.
QFont ToQFont(const painted::TextFont& font) {
    if (font.points <= 0) {
        return QFont();
    }
    static std::map<std::pair<double, int>, QFont> made;
    if (made.empty()) {
        qAddPostRoutine([] { made.clear(); });
    }
    const auto key = std::make_pair(font.points, font.weight);
    if (const auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    constexpr size_t kMostFonts = 64;
    if (made.size() >= kMostFonts) {
        made.clear();
    }
    QFont shown(painted::kFace);
    shown.setPointSizeF(font.points);
    shown.setWeight(static_cast<QFont::Weight>(font.weight));
    return made.emplace(key, shown).first->second;
}

}  // namespace kelvo::qt
