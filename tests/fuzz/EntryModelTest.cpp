#include <gtest/gtest.h>

#include <string>

#include "EntryModel.h"
#include "OpStream.h"
#include "support/Beispiele.h"

// The fuzz harness's reference of what the operator typed, held to the worked examples that the
// keypad's own tests play on the keypad.
namespace kelvo::fuzz {
namespace {

namespace beispiele = test::beispiele;

int KeyOf(const std::string& name) {
    return static_cast<int>(IndexOf(kKeys, name));
}

EntryModel Open(const std::string& text, bool untouched, int decimals, double min, double max) {
    return EntryModel({.text = text,
                       .min = min,
                       .max = max,
                       .decimals = decimals,
                       .separator = ",",
                       .untouched = untouched});
}

class Eintippen : public ::testing::TestWithParam<const beispiele::Eintipptabelle*> {};

TEST_P(Eintippen, DieTasteMachtDenTextUndWertDerBeispiele) {
    const beispiele::Eintipptabelle& tabelle = *GetParam();
    for (const auto& f : tabelle.faelle) {
        SCOPED_TRACE("\"" + f.vorher + "\" + " + f.taste);
        EntryModel model = Open(f.vorher, f.unberuehrt, tabelle.decPoint, -999, 999);
        model.Press(KeyOf(f.taste));
        EXPECT_EQ(model.Text(), f.nachher);
        EXPECT_EQ(model.Value(), f.wert);
        EXPECT_EQ(model.OkCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Eintippen,
                         ::testing::Values(&beispiele::kZiffernUndKomma, &beispiele::kGanzeZahlen,
                                           &beispiele::kLoeschen, &beispiele::kVorzeichen));

void PruefeTasten(const beispiele::Tastenstand& f, int decimals, double min, double max) {
    SCOPED_TRACE(f.text + (f.unberuehrt ? " untouched" : ""));
    const EntryModel model = Open(f.text, f.unberuehrt, decimals, min, max);
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(model.Enabled(digit), f.ziffern) << digit;
    }
    EXPECT_EQ(model.Enabled(0), f.null);
    EXPECT_EQ(model.Enabled(KeyOf("punkt")), f.punkt);
    EXPECT_EQ(model.Enabled(KeyOf("del")), f.del);
}

TEST(Tasten, FolgenDenBeispielen) {
    for (const auto& f : beispiele::kTastenZweiNachkommastellen) {
        PruefeTasten(f, 2, -999, 999);
    }
    for (const auto& f : beispiele::kTastenGanzeZahlen) {
        PruefeTasten(f, 0, 0, 99);
    }
}

TEST(Tasten, StellenVorDemKommaFolgenDenGrenzen) {
    EXPECT_EQ(EntryModel::MaxStellen(-250, 100, ","), 3);
    EXPECT_EQ(EntryModel::MaxStellen(0, 99.5, ","), 3);
    EXPECT_EQ(EntryModel::MaxStellen(0, 0, ","), 1);
    EXPECT_EQ(EntryModel::MaxStellen(-999, 999, ","), 3);
}

// A disabled key takes no press: a whole number of two places is full at 99.
TEST(Tasten, EineGesperrteTasteTipptNichts) {
    EntryModel model = Open("99", false, 0, 0, 99);
    model.Press(5);
    EXPECT_EQ(model.Text(), "99");
}

TEST(Ok, JenseitsDerGrenzeWarntErstKlemmtDannSchreibt) {
    for (const auto& f : beispiele::kJenseits) {
        SCOPED_TRACE(f.name);
        EntryModel model = Open("60", true, 0, f.min, f.max);
        for (const char c : std::string(f.tippen)) {
            model.Press(c - '0');
        }
        const double getippt = model.Value();
        EXPECT_FALSE(model.Ok());
        EXPECT_EQ(model.Value(), getippt);
        EXPECT_FALSE(model.Ok());
        EXPECT_EQ(model.Value(), f.grenze);
        EXPECT_EQ(model.Text(), std::to_string(f.grenze));
        EXPECT_TRUE(model.Ok());
        EXPECT_EQ(model.Value(), f.grenze);
    }
}

TEST(Ok, ImRahmenUndAufDerGrenzeSchreibtSofort) {
    for (const char* tippen : {"5", "999"}) {
        SCOPED_TRACE(tippen);
        EntryModel model = Open("12", true, 0, 5, 999);
        for (const char c : std::string(tippen)) {
            model.Press(c - '0');
        }
        EXPECT_TRUE(model.Ok());
        EXPECT_EQ(model.Value(), std::stod(tippen));
    }
}

}  // namespace
}  // namespace kelvo::fuzz
