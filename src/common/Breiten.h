#pragma once

#include <array>

// The screen widths the keypad is drawn for, each with its screen height, in pixels.
namespace kelvo::breiten {

struct Bildschirm {
    int breite;
    int hoehe;
};

inline constexpr std::array<Bildschirm, 3> kBildschirme = {{{800, 600}, {1024, 768}, {1280, 1024}}};

// The height of a width the keypad is drawn for; 0 for any other width.
constexpr int HoeheZu(int breite) {
    for (const auto& b : kBildschirme) {
        if (b.breite == breite) {
            return b.hoehe;
        }
    }
    return 0;
}

}  // namespace kelvo::breiten
