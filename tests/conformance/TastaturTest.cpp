#include "Treiber.h"
#include "support/Dienste.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using Log = std::vector<std::string>;

TEST_P(Konformitaet, TastenErreichenNurDasKindMitDemFokus) {
    Erzeuge();
    auto tippe = [this](char ziffer) {
        treiber->TasteRunter(ziffer);
        treiber->TasteHoch(ziffer);
        treiber->Abwarten();
    };

    Oeffne();
    Knopf("TasteDel").SetFocus();
    treiber->Abwarten();
    log.clear();

    tippe('7');
    EXPECT_EQ(log, (Log{"TasteDel keyDown 55", "TasteDel keyUp 55"}));

    log.clear();
    Knopf("Taste3").SetFocus();
    treiber->Abwarten();
    tippe('1');
    EXPECT_EQ(log, (Log{"TasteDel lostFocus", "Taste3 keyDown 49", "Taste3 keyUp 49"}));
}

// The focused key keeps the focus while it is disabled or hidden, but hears no key until it can
// be pressed again.
TEST_P(Konformitaet, TastenErreichenDasKindMitDemFokusNurWennEsErreichbarIst) {
    struct Fall {
        const char* was;
        std::function<void(Button&, bool)> setze;
    };
    const Fall faelle[] = {
        {"disabled", [](Button& b, bool an) { b.SetEnabled(an); }},
        {"hidden", [](Button& b, bool an) { b.SetVisible(an); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Erzeuge();
        Oeffne();
        Knopf("TasteDel").SetFocus();
        treiber->Abwarten();
        f.setze(Knopf("TasteDel"), false);
        treiber->Abwarten();
        log.clear();

        treiber->TasteRunter('7');
        treiber->TasteHoch('7');
        treiber->TasteRunter('\x1b');
        treiber->TasteHoch('\x1b');
        treiber->Abwarten();
        EXPECT_EQ(log, Log{});

        f.setze(Knopf("TasteDel"), true);
        treiber->Abwarten();
        treiber->TasteRunter('7');
        treiber->TasteHoch('7');
        treiber->Abwarten();
        EXPECT_EQ(log, (Log{"TasteDel keyDown 55", "TasteDel keyUp 55"}));
    }
}

// The host locks an entry that is open and starts it again, so that the lock shows at once: OK
// keeps the focus, but the locked keypad takes no digit and no Escape from the keyboard. Its
// on-screen ESC still ends the entry.
TEST_P(Konformitaet, EineGesperrteEingabeNimmtKeineTasteUndEndetMitIhremESC) {
    Erzeuge(1280, false);
    int fertig = 0;
    maske->OnEingabeFertig([&fertig] { ++fertig; });
    Oeffne();
    const Zustand& z = Pruefzugang::Z(*maske);
    treiber->TasteRunter('5');
    treiber->TasteHoch('5');
    treiber->Abwarten();
    ASSERT_EQ(z.Anzeigetext, "5") << "the open entry reads the keyboard";

    Aktuell().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
    Aktuell().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
    treiber->Starte();
    treiber->Abwarten();
    ASSERT_NE(z.Gesperrt, kFalse);
    ASSERT_FALSE(Knopf("TasteOk").Enabled());
    ASSERT_EQ(z.Anzeigetext, "0");

    for (const char taste : {'5', '\x1b'}) {
        treiber->TasteRunter(taste);
        treiber->TasteHoch(taste);
        treiber->Abwarten();
    }
    EXPECT_EQ(z.Anzeigetext, "0");
    EXPECT_NE(z.Angezeigt, kFalse);
    EXPECT_EQ(fertig, 0);

    Tippe("ESC");
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(z.Angezeigt, kFalse);
}

}  // namespace
}  // namespace kelvo::test
