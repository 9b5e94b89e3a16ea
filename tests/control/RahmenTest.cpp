#include <cstdio>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "support/Berichte.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

using headless::Access;
using headless::DrawCommand;
using Befehle = std::vector<std::string>;

// A drawing command as "Fill|Line x1 y1 x2 y2 colour", coordinates exact.
std::string Text(const DrawCommand& c) {
    char puffer[128];
    std::snprintf(puffer, sizeof puffer, "%s %.9g %.9g %.9g %.9g %06X",
                  c.kind == DrawCommand::Kind::Fill ? "Fill" : "Line", static_cast<double>(c.x1),
                  static_cast<double>(c.y1), static_cast<double>(c.x2), static_cast<double>(c.y2),
                  static_cast<unsigned>(c.colour));
    return puffer;
}

// The frame the six steps draw for these corners, each step given as its command.
Befehle Rahmenbefehle(double x1, double y1, double x2, int y2) {
    auto t = [](const char* art, double a, double b, double c, double d, unsigned farbe) {
        return Text({std::string(art) == "Fill" ? DrawCommand::Kind::Fill : DrawCommand::Kind::Line,
                     static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                     static_cast<float>(d), static_cast<Colour>(farbe)});
    };
    return {
        t("Fill", x1, y1, x2, y1 + 15, 0xFFFFFF),
        t("Fill", x1, y2 - 30, x2, y2, 0x808080),
        t("Line", x1, y1, x1, y2 - 15, 0xFFFFFF),
        t("Line", x1 + 15, y1, x1 + 15, y2 - 30, 0xFFFFFF),
        t("Line", x2 - 15, y1 + 15, x2 - 15, y2, 0x808080),
        t("Line", x2 - 30, y1 + 30, x2 - 30, y2, 0x808080),
    };
}

class RahmenTest : public Prueffeld {
  protected:
    void Breite(int16_t breite) { Host().parameter["parameter<.aufloesung>"] = Variant(breite); }
    Befehle Zeichnung() const {
        Befehle befehle;
        for (const auto& c : fenster->SurfaceOf()->Drawing()) {
            befehle.push_back(Text(c));
        }
        return befehle;
    }
    void Rahmen(Variant x1, Variant y1, Variant x2, int16_t y2) { maske->Rahmen(x1, y1, x2, y2); }
    // The failure numbers reported, in order, with the name they were reported under.
    std::vector<std::pair<double, std::string>> Berichte() const {
        const auto& berichte = Aktuell().berichte;
        const auto namen = Vorgaenge(berichte);
        std::vector<std::pair<double, std::string>> b;
        for (size_t i = 0; i < berichte.size(); ++i) {
            b.emplace_back(berichte[i].nummer, namen[i]);
        }
        return b;
    }
    headless::HeadlessSurface& Flaeche() { return *fenster->SurfaceOf(); }
};

struct Groesse {
    int16_t breite;
    float width;
    float height;
};

TEST_F(RahmenTest, DieTastaturHatNachDerErzeugungIhreGroesse) {
    for (const Groesse& g :
         {Groesse{1280, 4125, 9325}, Groesse{1024, 3300, 6990}, Groesse{800, 2578.125f, 5445}}) {
        SCOPED_TRACE(g.breite);
        MGlobalZuruecksetzen();
        Breite(g.breite);
        Erzeuge();
        EXPECT_EQ(Flaeche().StoredWidth(), g.width);
        EXPECT_EQ(Flaeche().StoredHeight(), g.height);
        // Creation sizes; drawing is left to the resize that follows.
        EXPECT_TRUE(Flaeche().Drawing().empty());
    }
}

TEST_F(RahmenTest, SechsStrichePlusZweiPixelHellUndDunkel) {
    Erzeuge();
    Rahmen(Variant(int16_t{0}), Variant(int16_t{0}), Variant(int16_t{4125}), 9325);
    EXPECT_EQ(Zeichnung(), (Befehle{
                               "Fill 0 0 4125 15 FFFFFF",
                               "Fill 0 9295 4125 9325 808080",
                               "Line 0 0 0 9310 FFFFFF",
                               "Line 15 0 15 9295 FFFFFF",
                               "Line 4110 15 4110 9325 808080",
                               "Line 4095 30 4095 9325 808080",
                           }));
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(RahmenTest, ZweimalGezeichnetOhneLoeschenIstDerselbeRahmenZweimal) {
    Erzeuge();
    Rahmen(Variant(0.0), Variant(0.0), Variant(4125.0f), 9325);
    Rahmen(Variant(0.0), Variant(0.0), Variant(4125.0f), 9325);
    auto zweimal = Rahmenbefehle(0, 0, 4125, 9325);
    const auto einmal = zweimal;
    zweimal.insert(zweimal.end(), einmal.begin(), einmal.end());
    EXPECT_EQ(Zeichnung(), zweimal);
}

TEST_F(RahmenTest, ZahlenwerteDerVariantenZaehlen) {
    Erzeuge();
    Rahmen(Variant("10,5"), Variant(), Variant(Currency{20000000}), 100);
    EXPECT_EQ(Zeichnung(), Rahmenbefehle(10.5, 0, 2000, 100));
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(RahmenTest, DieGrosseWirdNachJedemVerstellenZurueckgesetztUndNeuGezeichnet) {
    struct Fall {
        int16_t breite;
        float width;
        int height;
    };
    for (const Fall& f : {Fall{1280, 4125, 9325}, Fall{800, 2578.125f, 5445}}) {
        SCOPED_TRACE(f.breite);
        MGlobalZuruecksetzen();
        Breite(f.breite);
        Erzeuge();
        Rahmen(Variant(int16_t{0}), Variant(int16_t{0}), Variant(int16_t{9999}), 99);
        fenster->Resize(6000, 2000);
        EXPECT_EQ(Flaeche().StoredWidth(), f.width);
        EXPECT_EQ(Flaeche().StoredHeight(), static_cast<float>(f.height));
        EXPECT_EQ(Zeichnung(), Rahmenbefehle(0, 0, f.width, f.height));
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(RahmenTest, EinScheiternderGroessenschrittZeichnetFuerDieJetzigeGroesse) {
    Erzeuge();
    Flaeche().Injected().Fail("Width", Access::Set, Failure(failure::kInvalidCall));
    fenster->Resize(6000, 2000);
    EXPECT_EQ(Flaeche().StoredWidth(), 6000);
    EXPECT_EQ(Flaeche().StoredHeight(), 9325);
    EXPECT_EQ(Zeichnung(), Rahmenbefehle(0, 0, 6000, 9325));
    EXPECT_EQ(Berichte(), (std::vector<std::pair<double, std::string>>{
                              {failure::kInvalidCall, "UserControl_Resize"}}));
}

TEST_F(RahmenTest, EinScheiterndesLoeschenZeichnetTrotzdem) {
    Erzeuge();
    Flaeche().Injected().Fail("Clear", Access::Set, Failure(failure::kInvalidCall));
    fenster->Resize(6000, 2000);
    EXPECT_EQ(Zeichnung(), Rahmenbefehle(0, 0, 4125, 9325));
    EXPECT_EQ(Host().berichte.size(), 1u);
}

struct Ueberlauf {
    int16_t y2;
    std::vector<int> gezeichnet;  // the steps drawn, 1 to 6
};

TEST_F(RahmenTest, Y2RechnetMit16BitUndLaeuftUnterMinus32738Ueber) {
    const std::vector<Ueberlauf> faelle = {
        {-32738, {1, 2, 3, 4, 5, 6}}, {-32739, {1, 3, 5, 6}}, {-32753, {1, 3, 5, 6}},
        {-32754, {1, 5, 6}},          {-32768, {1, 5, 6}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.y2);
        MGlobalZuruecksetzen();
        Neu();
        Erzeuge();
        Rahmen(Variant(int16_t{0}), Variant(int16_t{0}), Variant(int16_t{4125}), f.y2);
        Befehle erwartet;
        const auto alle = Rahmenbefehle(0, 0, 4125, f.y2);
        for (int schritt : f.gezeichnet) {
            erwartet.push_back(alle[static_cast<size_t>(schritt - 1)]);
        }
        EXPECT_EQ(Zeichnung(), erwartet);
        const std::vector<std::pair<double, std::string>> gemeldet(6 - f.gezeichnet.size(),
                                                                   {failure::kOverflow, "Rahmen"});
        EXPECT_EQ(Berichte(), gemeldet);
    }
}

struct Nichtzahl {
    const char* fall;
    int falsch;                   // which of X1, Y1, X2 holds a text that is no number
    std::vector<int> gezeichnet;  // the steps drawn
};

TEST_F(RahmenTest, EineNichtnumerischeKoordinateLaesstIhreSchritteScheitern) {
    const std::vector<Nichtzahl> faelle = {
        {"X1", 0, {5, 6}},
        {"Y1", 1, {2}},
        {"X2", 2, {3, 4}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        MGlobalZuruecksetzen();
        Neu();
        Erzeuge();
        std::vector<Variant> xy = {Variant(int16_t{0}), Variant(int16_t{0}),
                                   Variant(int16_t{4125})};
        xy[static_cast<size_t>(f.falsch)] = Variant("Rand");
        Rahmen(xy[0], xy[1], xy[2], 9325);
        Befehle erwartet;
        const auto alle = Rahmenbefehle(0, 0, 4125, 9325);
        for (int schritt : f.gezeichnet) {
            erwartet.push_back(alle[static_cast<size_t>(schritt - 1)]);
        }
        EXPECT_EQ(Zeichnung(), erwartet);
        const std::vector<std::pair<double, std::string>> gemeldet(
            6 - f.gezeichnet.size(), {failure::kTypeMismatch, "Rahmen"});
        EXPECT_EQ(Berichte(), gemeldet);
    }
}

TEST_F(RahmenTest, DieErsteScheiterndeKoordinateVonLinksWirdGemeldet) {
    Erzeuge();
    // Step 2 meets X1 before Y2 - 30; step 4 meets X1 + 15 before Y2 - 30.
    Rahmen(Variant("Rand"), Variant(int16_t{0}), Variant(int16_t{4125}), -32768);
    const auto b = Berichte();
    ASSERT_EQ(b.size(), 4u);
    for (const auto& [nummer, name] : b) {
        EXPECT_EQ(nummer, failure::kTypeMismatch);
    }
}

TEST_F(RahmenTest, EinNullwertLaesstSeineSchritteScheitern) {
    Erzeuge();
    Rahmen(Variant(int16_t{0}), Variant(int16_t{0}), Variant::Null(), 9325);
    EXPECT_EQ(Zeichnung(),
              (Befehle{Rahmenbefehle(0, 0, 0, 9325)[2], Rahmenbefehle(0, 0, 0, 9325)[3]}));
    EXPECT_EQ(Berichte().size(), 4u);
    EXPECT_EQ(Berichte()[0].first, failure::kInvalidNull);
}

}  // namespace
}  // namespace kelvo::test
