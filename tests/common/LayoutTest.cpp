#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Layout.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

struct Kind {
    const char* name;
    int index;
    ChildKind art;
    const char* caption;
    int tabIndex;
};

TEST(Layout, EinundzwanzigKinderInEntwurfsreihenfolge) {
    const std::vector<Kind> erwartet = {
        {"Eingabe", -1, ChildKind::PictureBox, "", 19},
        {"Plus1", -1, ChildKind::Button, "+1", 16},
        {"ESC", -1, ChildKind::Button, "", 15},
        {"Taste", 1, ChildKind::Button, "1", 14},
        {"Taste", 2, ChildKind::Button, "2", 13},
        {"Taste", 3, ChildKind::Button, "3", 12},
        {"Taste", 4, ChildKind::Button, "4", 11},
        {"Taste", 5, ChildKind::Button, "5", 10},
        {"Taste", 6, ChildKind::Button, "6", 9},
        {"TasteOk", -1, ChildKind::Button, "", 8},
        {"Minus1", -1, ChildKind::Button, "-1", 7},
        {"Zaehlintervall", -1, ChildKind::Timer, "", -1},
        {"Taste", 7, ChildKind::Button, "7", 6},
        {"Taste", 8, ChildKind::Button, "8", 5},
        {"Taste", 9, ChildKind::Button, "9", 4},
        {"Taste", 0, ChildKind::Button, "0", 3},
        {"TasteDel", -1, ChildKind::Button, "\u00E7", 2},
        {"TastePunkt", -1, ChildKind::Button, ".", 1},
        {"TastePlMi", -1, ChildKind::Button, "\u00B1", 0},
        {"Warnung", -1, ChildKind::Label, "Warnung", 17},
        {"Ausgabe", -1, ChildKind::Label, "123.34", 18},
    };
    const auto entwurf = Entwurf();
    ASSERT_EQ(entwurf.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entwurf[i].name, erwartet[i].name);
        EXPECT_EQ(entwurf[i].index, erwartet[i].index);
        EXPECT_EQ(entwurf[i].kind, erwartet[i].art);
        EXPECT_EQ(entwurf[i].caption, erwartet[i].caption);
        EXPECT_EQ(entwurf[i].tabIndex, erwartet[i].tabIndex);
        EXPECT_TRUE(entwurf[i].visible);
        EXPECT_TRUE(entwurf[i].enabled);
    }
}

const ChildDesign& Entwurfsteil(const std::string& name, int index = -1) {
    for (const auto& d : Entwurf()) {
        if (d.name == name && d.index == index) {
            return d;
        }
    }
    throw std::runtime_error("no design for " + name);
}

TEST(Layout, DieLoeschtasteZeigtDenPfeilDesSymbolzeichensatzes) {
    const auto& del = Entwurfsteil("TasteDel");
    EXPECT_EQ(del.caption, "\xC3\xA7");  // code 0xE7 of the symbol font
    EXPECT_EQ(del.font.face, "Wingdings");
    EXPECT_EQ(del.font.size, 14.25f);
    EXPECT_EQ(del.font.weight, 400);
    EXPECT_EQ(del.font.charset, Charset::Symbol);

    const auto& plmi = Entwurfsteil("TastePlMi");
    EXPECT_EQ(plmi.caption, "\xC2\xB1");
    EXPECT_EQ(plmi.font.face, "Lucida Sans Unicode");
    EXPECT_EQ(plmi.font.charset, Charset::Ansi);
}

TEST(Layout, LagenSchriftenUndFarbenWieEntworfen) {
    const auto& ok = Entwurfsteil("TasteOk");
    EXPECT_EQ(ok.left, 180);
    EXPECT_EQ(ok.top, 8020);
    EXPECT_EQ(ok.width, 2490);
    EXPECT_EQ(ok.height, 1125);
    EXPECT_EQ(ok.backColour, 0x00C0C0C0);
    EXPECT_EQ(ok.font.size, 8.25f);
    EXPECT_EQ(ok.font.weight, 700);
    EXPECT_EQ(ok.font.charset, Charset::Symbol);

    const auto& esc = Entwurfsteil("ESC");
    EXPECT_EQ(esc.left, 2900);
    EXPECT_EQ(esc.width, 1120);

    const auto& warnung = Entwurfsteil("Warnung");
    EXPECT_TRUE(warnung.hasForeColour);
    EXPECT_EQ(warnung.foreColour, 65535);
    EXPECT_EQ(warnung.backColour, 0x00C0C0C0);

    const auto& ausgabe = Entwurfsteil("Ausgabe");
    EXPECT_FALSE(ausgabe.hasForeColour);
    EXPECT_EQ(ausgabe.font.size, 26.25f);

    const auto& eingabe = Entwurfsteil("Eingabe");
    EXPECT_FALSE(eingabe.hasFont);
    EXPECT_EQ(eingabe.left, 1110);
    EXPECT_EQ(eingabe.top, 4470);
    EXPECT_EQ(eingabe.width, 2085);
    EXPECT_EQ(eingabe.height, 1590);

    const auto& zeit = Entwurfsteil("Zaehlintervall");
    EXPECT_EQ(zeit.timerInterval, 105);

    const auto flaeche = OberflaechenEntwurf();
    EXPECT_EQ(flaeche.backColour, 49344);
    EXPECT_EQ(flaeche.width, 4200);
    EXPECT_EQ(flaeche.height, 9315);
}

TEST(Layout, DieZiffernLiegenImRasterIhrerSpaltenUndZeilen) {
    const float spalten[] = {180, 1540, 2900};
    const float zeilen[] = {2520, 3870, 5260};
    for (int ziffer = 1; ziffer <= 9; ++ziffer) {
        SCOPED_TRACE(ziffer);
        const auto& d = Entwurfsteil("Taste", ziffer);
        EXPECT_EQ(d.left, spalten[(ziffer - 1) % 3]);
        EXPECT_EQ(d.top, zeilen[(ziffer - 1) / 3]);
        EXPECT_EQ(d.width, 1125);
        EXPECT_EQ(d.font.size, 13.5f);
    }
    const auto& null = Entwurfsteil("Taste", 0);
    EXPECT_EQ(null.left, 1540);
    EXPECT_EQ(null.top, 6640);
    EXPECT_EQ(null.font.size, 14.25f);
}

class Entwurfserzeugung : public Prueffeld {};

TEST_F(Entwurfserzeugung, DerRueckenErzeugtDieKinderInEntwurfsreihenfolge) {
    Erzeuge();
    std::vector<std::string> namen;
    for (const auto& kind : fenster->Children()) {
        namen.push_back(kind->Name());
    }
    const std::vector<std::string> erwartet = {
        "Eingabe", "Plus1",    "ESC",        "Taste1",    "Taste2",  "Taste3", "Taste4",
        "Taste5",  "Taste6",   "TasteOk",    "Minus1",    "Taste7",  "Taste8", "Taste9",
        "Taste0",  "TasteDel", "TastePunkt", "TastePlMi", "Warnung", "Ausgabe"};
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(Knopf("TasteDel").StoredCaption(), "\u00E7");
    EXPECT_EQ(fenster->SurfaceOf()->BackColour(), 49344);
}

TEST_F(Entwurfserzeugung, DerZeitgeberLaeuftAbErzeugungMit105Millisekunden) {
    Erzeuge();
    const auto* zeit = fenster->TimerChild();
    ASSERT_NE(zeit, nullptr);
    EXPECT_TRUE(zeit->StoredEnabled());
    EXPECT_EQ(zeit->StoredInterval(), 105);
    EXPECT_EQ(zeit->Due(), 105);
}

}  // namespace
}  // namespace kelvo::test
