#include "common/Layout.h"

namespace kelvo {

namespace {

constexpr Colour kHellgrau = 0x00C0C0C0;
constexpr const char* kLucida = "Lucida Sans Unicode";
constexpr const char* kWingdings = "Wingdings";

ChildDesign Knopf(const char* name, int index, const char* caption, float left, float top,
                  float width, Font font, int tabIndex) {
    ChildDesign d;
    d.name = name;
    d.index = index;
    d.kind = ChildKind::Button;
    d.caption = caption;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = 1125;
    d.hasFont = true;
    d.font = std::move(font);
    d.tabIndex = tabIndex;
    d.backColour = kHellgrau;
    return d;
}

Font Lucida(float size) {
    return Font{kLucida, size, 700, Charset::Ansi};
}
Font Wingdings(float size, int weight) {
    return Font{kWingdings, size, weight, Charset::Symbol};
}

ChildDesign Ziffer(int ziffer, float left, float top, int tabIndex) {
    const char caption[2] = {static_cast<char>('0' + ziffer), '\0'};
    return Knopf("Taste", ziffer, caption, left, top, 1125, Lucida(13.5f), tabIndex);
}

std::array<ChildDesign, kAnzahlKinder> Baue() {
    ChildDesign eingabe;
    eingabe.name = "Eingabe";
    eingabe.kind = ChildKind::PictureBox;
    eingabe.left = 1110;
    eingabe.top = 4470;
    eingabe.width = 2085;
    eingabe.height = 1590;
    eingabe.tabIndex = 19;
    eingabe.backColour = kHellgrau;

    ChildDesign timer;
    timer.name = "Zaehlintervall";
    timer.kind = ChildKind::Timer;
    timer.timerInterval = 105;

    ChildDesign null = Knopf("Taste", 0, "0", 1540, 6640, 1125, Lucida(14.25f), 3);

    ChildDesign warnung;
    warnung.name = "Warnung";
    warnung.kind = ChildKind::Label;
    warnung.caption = "Warnung";
    warnung.left = 245;
    warnung.top = 255;
    warnung.width = 1185;
    warnung.height = 495;
    warnung.hasFont = true;
    warnung.font = Lucida(24);
    warnung.tabIndex = 17;
    warnung.backColour = kHellgrau;
    warnung.hasForeColour = true;
    warnung.foreColour = 0x0000FFFF;

    ChildDesign ausgabe;
    ausgabe.name = "Ausgabe";
    ausgabe.kind = ChildKind::Label;
    ausgabe.caption = "123.34";
    ausgabe.left = 180;
    ausgabe.top = 180;
    ausgabe.width = 3840;
    ausgabe.height = 750;
    ausgabe.hasFont = true;
    ausgabe.font = Lucida(26.25f);
    ausgabe.tabIndex = 18;
    ausgabe.backColour = kHellgrau;
    // A number display: right-aligned in a single border, like the panel meters beside it.
    ausgabe.alignment = Alignment::Right;
    ausgabe.border = true;

    return {
        eingabe,
        Knopf("Plus1", -1, "+1", 180, 1170, 1125, Lucida(14.25f), 16),
        Knopf("ESC", -1, "", 2900, 8020, 1120, Wingdings(8.25f, 700), 15),
        Ziffer(1, 180, 2520, 14),
        Ziffer(2, 1540, 2520, 13),
        Ziffer(3, 2900, 2520, 12),
        Ziffer(4, 180, 3870, 11),
        Ziffer(5, 1540, 3870, 10),
        Ziffer(6, 2900, 3870, 9),
        Knopf("TasteOk", -1, "", 180, 8020, 2490, Wingdings(8.25f, 700), 8),
        Knopf("Minus1", -1, "-1", 2900, 1170, 1125, Lucida(13.5f), 7),
        timer,
        Ziffer(7, 180, 5260, 6),
        Ziffer(8, 1540, 5260, 5),
        Ziffer(9, 2900, 5260, 4),
        null,
        // Character 0xE7 of the symbol font: a heavy arrow pointing left.
        Knopf("TasteDel", -1, "\u00E7", 2900, 6640, 1125, Wingdings(14.25f, 400), 2),
        Knopf("TastePunkt", -1, ".", 180, 6640, 1125, Lucida(24), 1),
        Knopf("TastePlMi", -1, "\u00B1", 1540, 1170, 1125, Lucida(18), 0),
        warnung,
        ausgabe,
    };
}

constexpr WeitereEinstellung kWeitere[] = {
    {"Ausgabe", 0x13, 1},       {"Ausgabe", 0x14, 1},      {"Knoepfe", 0x18, 0},
    {"Eingabe", 0x0A, 0},       {"Eingabe", 0x1A, 1},      {"Eingabe", 0x42, 0},
    {"Eingabe", 0x23, -1},      {"Eingabemaske", 0x19, 1}, {"Eingabemaske", 0x62, 0},
    {"Eingabemaske", 0x3D, -1},
};

}  // namespace

std::span<const ChildDesign, kAnzahlKinder> Entwurf() {
    static const std::array<ChildDesign, kAnzahlKinder> entwurf = Baue();
    return entwurf;
}

SurfaceDesign OberflaechenEntwurf() {
    return SurfaceDesign{0x0000C0C0, 4200, 9315};
}

std::span<const WeitereEinstellung> WeitereEinstellungen() {
    return kWeitere;
}

}  // namespace kelvo
