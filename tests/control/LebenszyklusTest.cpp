#include <string>
#include <vector>

#include "platform/Failure.h"
#include "support/Berichte.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

using headless::Access;
using headless::PicturePath;
using Texte = std::vector<std::string>;

class Lebenszyklus : public Prueffeld {
  protected:
    void Breite(int16_t breite) { Host().parameter["parameter<.aufloesung>"] = Variant(breite); }
    void Sperren() {
        Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
        Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
    }
    // Binds a field and opens the entry without the host showing the control.
    void Starte() {
        feld = std::make_shared<WertFeld>("Feld");
        feld->Put("Value", Variant(int32_t{5}));
        feld->Put("DecPoint", Variant(int16_t{0}));
        feld->Put("LimitMin", Variant(int32_t{0}));
        feld->Put("LimitMax", Variant(int32_t{99}));
        maske->SetVariable(feld);
        maske->SetStartNachVorgang(true);
    }
    // One report through this keypad: its surface fails to clear at a resize.
    static void Melde(headless::HeadlessBackend& f) {
        f.SurfaceOf()->Injected().Fail("Clear", Access::Set, Failure(failure::kInvalidCall));
        f.Resize(1, 1);
        f.SurfaceOf()->Injected().HealAll();
    }
    std::string Bild(const char* name) {
        if (auto* box = fenster->PictureBoxNamed(name)) {
            return PicturePath(box->StoredPicture());
        }
        return PicturePath(Knopf(name).StoredPicture());
    }
    bool HatFokus(const char* name) { return fenster->Focus() == &Knopf(name); }
};

struct Bildfall {
    int16_t breite;
    const char* esc;
    const char* ok;
    const char* warnung;
};

TEST_F(Lebenszyklus, DieBilderTragenDieBreiteImNamen) {
    const std::vector<Bildfall> faelle = {
        {800, "/hmi/Standard/ESC_800.gif", "/hmi/Standard/OK_800.gif",
         "/hmi/Standard/warn_25_800.bmp"},
        {1024, "/hmi/Standard/ESC_1024.gif", "/hmi/Standard/OK_1024.gif",
         "/hmi/Standard/warn_25_1024.bmp"},
        {1280, "/hmi/Standard/ESC_1280.gif", "/hmi/Standard/OK_1280.gif",
         "/hmi/Standard/warn_25_1280.bmp"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        MGlobalZuruecksetzen();
        Breite(f.breite);
        Erzeuge();
        EXPECT_EQ(Bild("ESC"), f.esc);
        EXPECT_EQ(Bild("TasteOk"), f.ok);
        EXPECT_EQ(Bild("Eingabe"), f.warnung);
    }
    EXPECT_TRUE(plattform.Messages().empty());
}

TEST_F(Lebenszyklus, EinFehlendesOkBildWirdEinmalGemeldetUndDieAnderenLaden) {
    Breite(1024);
    plattform.FailPicture("/hmi/Standard/OK_1024.gif", Failure(failure::kFileNotFound));
    Erzeuge();
    EXPECT_EQ(plattform.Messages(),
              Texte{"Picture '/hmi/Standard/OK_1024.gif' can not be loaded !"});
    EXPECT_EQ(Knopf("TasteOk").StoredPicture(), nullptr);
    EXPECT_EQ(Bild("ESC"), "/hmi/Standard/ESC_1024.gif");
    EXPECT_EQ(Bild("Eingabe"), "/hmi/Standard/warn_25_1024.bmp");
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Lebenszyklus, OhneBilddateienDreiMeldungenNacheinander) {
    plattform.FailAllPictures(Failure(failure::kFileNotFound));
    Erzeuge();
    EXPECT_EQ(plattform.Messages(),
              (Texte{
                  "Picture '/hmi/Standard/ESC_1280.gif' can not be loaded !",
                  "Picture '/hmi/Standard/OK_1280.gif' can not be loaded !",
                  "Picture '/hmi/Standard/warn_25_1280.bmp' can not be loaded !",
              }));
    EXPECT_TRUE(Host().berichte.empty());
    // Creation went on past the pictures.
    EXPECT_EQ(fenster->SurfaceOf()->StoredWidth(), 4125);
    EXPECT_EQ(fenster->PictureBoxNamed("Eingabe")->StoredLeft(), 1020);
}

TEST_F(Lebenszyklus, OhnePfaddienstKeinBildAberDieMeldungMitDemNamen) {
    Host().pfadScheitert = true;
    Erzeuge();
    EXPECT_EQ(plattform.Messages(),
              (Texte{"Picture 'Standard\\ESC_1280.gif' can not be loaded !",
                     "Picture 'Standard\\OK_1280.gif' can not be loaded !",
                     "Picture 'Standard\\warn_25_1280.bmp' can not be loaded !"}));
    EXPECT_EQ(Bild("ESC"), "none");
    EXPECT_EQ(Bild("TasteOk"), "none");
    EXPECT_EQ(Bild("Eingabe"), "none");
    // Each picture asks twice: once to load, once to name it in the message.
    EXPECT_EQ(Host().pfadAufrufe, 6);
    EXPECT_TRUE(Host().berichte.empty());
}

struct Mitte {
    int16_t breite;
    float left, top, width, height;
};

TEST_F(Lebenszyklus, DasWarnbildWirdSkaliertUndWaagerechtMittig) {
    for (const Mitte& f :
         {Mitte{1280, 1020, 4470, 2085, 1590}, Mitte{1024, 817.5f, 3345, 1665, 1185},
          Mitte{800, 644.0625f, 2610, 1290, 930}}) {
        SCOPED_TRACE(f.breite);
        MGlobalZuruecksetzen();
        Breite(f.breite);
        Erzeuge();
        const auto* eingabe = fenster->PictureBoxNamed("Eingabe");
        EXPECT_EQ(eingabe->StoredLeft(), f.left);
        EXPECT_EQ(eingabe->StoredTop(), f.top);
        EXPECT_EQ(eingabe->StoredWidth(), f.width);
        EXPECT_EQ(eingabe->StoredHeight(), f.height);
        EXPECT_EQ(fenster->SurfaceOf()->StoredWidth() - eingabe->StoredWidth(),
                  2 * eingabe->StoredLeft());
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Lebenszyklus, JederSchrittDerErzeugungScheitertFuerSich) {
    Erzeuge();
    Knopf("TasteOk").Injected().Fail("Picture", Access::Set, Failure(failure::kInvalidPicture));
    fenster->SurfaceOf()->Injected().Fail("Width", Access::Set, Failure(failure::kInvalidCall));
    fenster->SurfaceOf()->Place(5000, 100);
    Pruefzugang::Initialize(*maske);
    EXPECT_EQ(Vorgaenge(Host().berichte),
              (Texte{"UserControl_Initialize", "UserControl_Initialize"}));
    EXPECT_EQ(fenster->SurfaceOf()->StoredWidth(), 5000);
    EXPECT_EQ(fenster->SurfaceOf()->StoredHeight(), 9325);
    // Centred in the width the control has.
    EXPECT_EQ(fenster->PictureBoxNamed("Eingabe")->StoredLeft(), (5000 - 2085) / 2.0f);
}

struct Zeigefall {
    const char* fall;
    bool gesperrt;
    bool gestartet;
    int16_t angezeigt;
    bool okFrei;  // and focused
};

TEST_F(Lebenszyklus, ZeigenGibtOkNurBeiOffenerUngesperrterEingabeFreiUndDenFokus) {
    const std::vector<Zeigefall> faelle = {
        {"open", false, true, kTrue, true},
        {"locked", true, true, kTrue, false},
        {"not started", false, false, kFalse, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Neu();
        MGlobalZuruecksetzen();
        if (f.gesperrt) {
            Sperren();
        }
        Erzeuge();
        Starte();
        maske->SetStartNachVorgang(f.gestartet);
        Knopf("TasteOk").SetEnabled(false);
        fenster->Show();
        EXPECT_EQ(Z().Angezeigt, f.angezeigt);
        EXPECT_EQ(Knopf("TasteOk").StoredEnabled(), f.okFrei);
        EXPECT_EQ(HatFokus("TasteOk"), f.okFrei);
        EXPECT_TRUE(Host().berichte.empty());
    }
}

TEST_F(Lebenszyklus, VerbergenSchliesstNurEineGestarteteEingabe) {
    Erzeuge();
    Starte();
    fenster->Show();
    fenster->Hide();
    EXPECT_EQ(Z().Angezeigt, kFalse);

    maske->SetStartNachVorgang(false);
    Z().Angezeigt = kTrue;
    fenster->Hide();
    EXPECT_EQ(Z().Angezeigt, kTrue);
}

TEST_F(Lebenszyklus, EinKlickAufDieFlaecheHoltDenFokusZuOk) {
    Erzeuge();
    Starte();
    fenster->MoveFocus(&Knopf("Taste1"));
    fenster->ClickSurface();
    EXPECT_TRUE(HatFokus("TasteOk"));
}

TEST_F(Lebenszyklus, EinKlickOhneOffeneEingabeOderGesperrtLaesstDenFokus) {
    Erzeuge();
    fenster->MoveFocus(&Knopf("Taste1"));
    fenster->ClickSurface();
    EXPECT_TRUE(HatFokus("Taste1"));

    Sperren();
    Starte();
    fenster->ClickSurface();
    EXPECT_TRUE(HatFokus("Taste1"));
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Lebenszyklus, EndeOhneBerichtRuftCloseMeNicht) {
    Sperren();
    Erzeuge();
    Starte();
    auto* zeit = fenster->TimerChild();
    ASSERT_TRUE(zeit->StoredEnabled());
    maske.reset();
    EXPECT_FALSE(zeit->StoredEnabled());
    EXPECT_EQ(Host().closeMe, 0);
    EXPECT_EQ(Host().fehlerErstellt, 0);
}

TEST_F(Lebenszyklus, EndeNachBerichtSchliesstDenFehlerdienst) {
    Erzeuge();
    Melde(*fenster);
    ASSERT_EQ(MGlobal().FehlerZaehler, 1);
    maske.reset();
    EXPECT_EQ(Host().closeMe, 1);
    EXPECT_EQ(MGlobal().FehlerZaehler, 0);
    EXPECT_EQ(MGlobal().FehlerObjekt, nullptr);
}

TEST_F(Lebenszyklus, ZweiTastaturenTeilenDenFehlerdienst) {
    Erzeuge();
    auto fenster2 = plattform.CreateBackend();
    auto zweite = Eingabemaske::Create(fenster2);

    Melde(*fenster);
    Melde(*fenster2);
    maske.reset();
    EXPECT_EQ(Host().closeMe, 1);
    Melde(*fenster2);
    zweite.reset();

    std::vector<bool> erste;
    for (const auto& b : Host().berichte) {
        erste.push_back(b.erster);
    }
    EXPECT_EQ(erste, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Host().fehlerErstellt, 2);
    EXPECT_EQ(Host().closeMe, 2);
}

}  // namespace
}  // namespace kelvo::test
