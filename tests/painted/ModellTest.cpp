#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Leinwand.h"
#include "common/MGlobal.h"
#include "control/KelvoEingabemaske.h"
#include "control/WertFeld.h"
#include "painted/KeyFace.h"
#include "painted/KeypadInside.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedKey.h"
#include "painted/PaintedLabel.h"
#include "platform/KeyCodes.h"
#include "support/Dienste.h"

// The painted keypad on no toolkit at all: a host and a canvas of the test's own stand for what a
// web page or any other front end would give it.
namespace kelvo::test {
namespace {

using painted::Keypad;

template <class Service>
std::shared_ptr<Service> Geliehen(Service& service) {
    return std::shared_ptr<Service>(std::shared_ptr<Service>(), &service);
}

class Modell : public ::testing::Test {
  protected:
    void SetUp() override {
        Neu();
        MGlobalZuruecksetzen();
        plattform.SetDecimalSeparator(",");
        keypad = std::make_unique<Keypad>(
            host, painted::Services{.screen = Geliehen<ScreenMetrics>(plattform),
                                    .locale = Geliehen<NumberLocale>(plattform),
                                    .pictures = Geliehen<PictureLoader>(plattform),
                                    .messages = Geliehen<MessageBox>(plattform)});
    }
    void TearDown() override {
        keypad.reset();
        MGlobalZuruecksetzen();
    }

    void Oeffne() {
        auto feld = std::make_shared<WertFeld>("Feld");
        feld->Put("Value", Variant(int32_t{0}));
        feld->Put("DecPoint", Variant(int16_t{0}));
        feld->Put("LimitMin", Variant(0));
        feld->Put("LimitMax", Variant(99999));
        keypad->Maske().SetVariable(feld);
        keypad->Maske().SetStart(true);
        keypad->EntryChanged();
        keypad->Shown();
    }

    painted::PaintedBackend& Fenster() const { return *Keypad::Inside::Backend(*keypad); }
    const painted::PaintedItem& Kind(const char* name) const {
        return Fenster().Named<painted::PaintedItem>(name);
    }
    painted::Point Mitte(const char* name) const { return Kind(name).Place().Center(); }
    const std::string& Anzeige() const {
        return Fenster().Named<painted::PaintedLabel>("Ausgabe").Text();
    }
    int Nummer(const char* name) const {
        const auto& items = Fenster().Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->Name() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    headless::HeadlessPlatform plattform;
    MerkenderHost host{plattform};
    std::unique_ptr<Keypad> keypad;
};

TEST_F(Modell, DieMaskeGibtSichIhreGroesseUndLaesstIhreKinderMalen) {
    EXPECT_EQ(host.groesse, keypad->Size());
    EXPECT_GT(keypad->Size().width, 0);
    host.neu.clear();
    Oeffne();
    const painted::Rect sieben = Kind("Taste7").Place();
    keypad->PointerDown(Keypad::kMouse, Mitte("Taste7"));
    ASSERT_FALSE(host.neu.empty());
    EXPECT_TRUE(std::any_of(host.neu.begin(), host.neu.end(),
                            [&](const painted::Rect& r) { return r == sieben; }));
}

TEST_F(Modell, EinDruckSchreibtDieZifferUndDieTasteIstUnterDemFingerGedrueckt) {
    Oeffne();
    keypad->PointerDown(Keypad::kMouse, Mitte("Taste7"));
    EXPECT_TRUE(Fenster().Named<painted::PaintedKey>("Taste7").Down());
    keypad->PointerUp(Keypad::kMouse, Mitte("Taste7"));
    EXPECT_FALSE(Fenster().Named<painted::PaintedKey>("Taste7").Down());
    EXPECT_EQ(Anzeige(), "7");

    // The key held shows sunk in only while the pointer is over it, and no key it slides to
    // takes the press.
    keypad->PointerDown(Keypad::kMouse, Mitte("Taste8"));
    keypad->PointerMove(Keypad::kMouse, Mitte("Taste9"));
    EXPECT_FALSE(Fenster().Named<painted::PaintedKey>("Taste8").Down());
    EXPECT_FALSE(Fenster().Named<painted::PaintedKey>("Taste9").Down());
    keypad->PointerMove(Keypad::kMouse, Mitte("Taste8"));
    EXPECT_TRUE(Fenster().Named<painted::PaintedKey>("Taste8").Down());
    keypad->PointerUp(Keypad::kMouse, Mitte("Taste9"));
    EXPECT_EQ(Anzeige(), "78");
}

TEST_F(Modell, NurDerErsteZeigerZaehltUndEinTouchAbbruchLaesstDieMaus) {
    Oeffne();
    keypad->PointerDown(1, Mitte("Taste7"));
    keypad->PointerDown(2, Mitte("Taste8"));
    keypad->PointerUp(2, Mitte("Taste8"));
    keypad->PointerUp(1, Mitte("Taste7"));
    EXPECT_EQ(Anzeige(), "7");

    keypad->PointerDown(Keypad::kMouse, Mitte("Taste8"));
    keypad->TouchCancel();
    keypad->PointerUp(Keypad::kMouse, Mitte("Taste8"));
    EXPECT_EQ(Anzeige(), "78");

    // A finger's press types; the cancel lets go of it, and the next finger may press.
    keypad->PointerDown(3, Mitte("Taste9"));
    keypad->TouchCancel();
    EXPECT_FALSE(Fenster().Named<painted::PaintedKey>("Taste9").Down());
    keypad->PointerUp(3, Mitte("Taste9"));
    keypad->PointerDown(4, Mitte("Taste1"));
    keypad->PointerUp(4, Mitte("Taste1"));
    EXPECT_EQ(Anzeige(), "7891");
}

TEST_F(Modell, DasBildSindBefehleAnDieLeinwandMitDemGesichtJederTaste) {
    Oeffne();
    MerkendeLeinwand leinwand;
    keypad->Paint(leinwand, painted::Rect({0, 0}, keypad->Size()));

    ASSERT_FALSE(leinwand.befehle.empty());
    EXPECT_EQ(leinwand.befehle.front().art, "fill");
    EXPECT_EQ(leinwand.befehle.front().box, painted::Rect({0, 0}, keypad->Size()));
    const painted::Rect sieben = Kind("Taste7").Place();
    EXPECT_TRUE(std::any_of(leinwand.befehle.begin(), leinwand.befehle.end(), [&](const auto& b) {
        return b.art == "fill" && b.box == sieben.Adjusted(2, 2, -2, -2) && b.colour == 0xC0C0C0;
    }));
    const auto texte = leinwand.Texte("7");
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_TRUE(
        sieben.Contains({static_cast<int>(texte[0]->at.x), static_cast<int>(texte[0]->at.y)}));
    EXPECT_EQ(texte[0]->colour, 0);

    // A change of one key asks for that key alone, and painting it paints nothing behind it.
    MerkendeLeinwand taste;
    keypad->Paint(taste, sieben);
    EXPECT_EQ(taste.befehle.front().box, sieben.Adjusted(2, 2, -2, -2));
    EXPECT_EQ(taste.Texte("7").size(), 1u);
}

TEST_F(Modell, EineZuBreiteAnzeigeWirdKleinerGesetztUndNieAbgeschnitten) {
    Oeffne();
    auto& ausgabe = Fenster().Named<painted::PaintedLabel>("Ausgabe");
    const std::string lang(12, '9');
    ausgabe.SetCaption(lang);
    MerkendeLeinwand leinwand;
    keypad->Paint(leinwand, painted::Rect({0, 0}, keypad->Size()));

    const auto texte = leinwand.Texte(lang);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_LT(texte[0]->points, ausgabe.ShownFont().points);
    EXPECT_GE(texte[0]->points, 6);
    const painted::Rect ort = ausgabe.Place();
    EXPECT_GE(texte[0]->at.x, ort.Left());
    EXPECT_LE(texte[0]->at.x + 12 * texte[0]->points, ort.Right() + 1);

    // Laid out once: a second paint draws what was laid out.
    const int gesetzt = leinwand.gesetzt;
    keypad->Paint(leinwand, ort);
    EXPECT_EQ(leinwand.gesetzt, gesetzt);
}

TEST_F(Modell, TastenErreichenDieMaskeNurOffenUndGezeigt) {
    Oeffne();
    EXPECT_TRUE(host.tastatur);
    EXPECT_FALSE(keypad->TakesKey(0));
    EXPECT_TRUE(keypad->KeyDown(key::kNumpad0 + 4, 0, false));
    EXPECT_TRUE(keypad->KeyUp(key::kNumpad0 + 4, 0, false));
    EXPECT_EQ(Anzeige(), "4");

    keypad->Hidden();
    EXPECT_FALSE(host.tastatur);
}

TEST_F(Modell, AenderungenNennenDasKindBeiSeinerNummer) {
    Oeffne();
    host.aenderungen.clear();
    keypad->PointerDown(Keypad::kMouse, Mitte("Taste5"));
    keypad->PointerUp(Keypad::kMouse, Mitte("Taste5"));
    const std::pair<int, painted::Change> gedrueckt{Nummer("Taste5"), painted::Change::Pressed};
    EXPECT_EQ(std::count(host.aenderungen.begin(), host.aenderungen.end(), gedrueckt), 2);
    const std::pair<int, painted::Change> anzeige{Nummer("Ausgabe"), painted::Change::Name};
    EXPECT_EQ(std::count(host.aenderungen.begin(), host.aenderungen.end(), anzeige), 1);
}

// While the keypad is built or hidden, a child's four sides are set one by one and nothing shows
// them: nothing is painted or told then, and when the keypad shows, each child that moved is told
// once and the keypad painted as one rectangle.
TEST_F(Modell, UngezeigtBewegteKinderWerdenBeimZeigenEinmalGemaltUndGemeldet) {
    auto& sieben = Fenster().Named<painted::PaintedKey>("Taste7");
    auto& acht = Fenster().Named<painted::PaintedKey>("Taste8");
    host.neu.clear();
    host.aenderungen.clear();
    sieben.SetLeft(sieben.Left() + 150);
    sieben.SetTop(sieben.Top() + 150);
    sieben.SetWidth(sieben.Width() + 30);
    sieben.SetHeight(sieben.Height() + 30);
    acht.SetVisible(false);
    EXPECT_TRUE(host.neu.empty());
    EXPECT_TRUE(host.aenderungen.empty());

    keypad->Shown();
    const painted::Size groesse = keypad->Size();
    EXPECT_NE(std::find(host.neu.begin(), host.neu.end(),
                        painted::Rect(0, 0, groesse.width, groesse.height)),
              host.neu.end());
    const auto gemeldet = [&](const char* name, painted::Change change) {
        return std::count(host.aenderungen.begin(), host.aenderungen.end(),
                          std::pair<int, painted::Change>{Nummer(name), change});
    };
    EXPECT_EQ(gemeldet("Taste7", painted::Change::Moved), 1);
    EXPECT_EQ(gemeldet("Taste8", painted::Change::Hidden), 1);
    EXPECT_EQ(gemeldet("Taste9", painted::Change::Moved), 0);

    // Shown, a move is painted at its old and new place at once.
    host.neu.clear();
    host.aenderungen.clear();
    const painted::Rect vorher = sieben.Place();
    sieben.SetLeft(sieben.Left() - 150);
    EXPECT_NE(std::find(host.neu.begin(), host.neu.end(), vorher), host.neu.end());
    EXPECT_NE(std::find(host.neu.begin(), host.neu.end(), sieben.Place()), host.neu.end());
    EXPECT_EQ(gemeldet("Taste7", painted::Change::Moved), 1);
}

// Enabling or disabling a key greys or brightens its caption and picture only: the face and its
// bevel stay, and only what lies inside the bevel is painted again.
TEST_F(Modell, EineFreigegebeneTasteMaltNurInnerhalbIhrerKante) {
    Oeffne();
    auto& sieben = Fenster().Named<painted::PaintedKey>("Taste7");
    for (const bool frei : {!sieben.Enabled(), sieben.Enabled()}) {
        host.neu.clear();
        sieben.SetEnabled(frei);
        ASSERT_EQ(host.neu.size(), 1U);
        EXPECT_EQ(host.neu.front(), painted::KeyFace::Inside(sieben.Place()));
        EXPECT_TRUE(sieben.Place().Contains(host.neu.front()));
        EXPECT_NE(host.neu.front(), sieben.Place());
    }
}

}  // namespace
}  // namespace kelvo::test
