#include "support/Ereignisse.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// The physical keyboard, delivered to the focused button; after Show that is OK.
class Tastatur : public Prueffeld {
  protected:
    void OeffneMitVorzeichen() {
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{-999}),
               Variant(int32_t{999}));
        ereignisse = Mithoeren(*maske);
    }

    // What a key could change: the text, the held-key flags, the timer, the events, the keys.
    struct Stand {
        std::string anzeige;
        int16_t plus, minus, angezeigt;
        bool uhr;
        size_t ereignisse;
        uint64_t schreibvorgaenge;
        size_t berichte;
        bool operator==(const Stand&) const = default;
    };
    Stand Jetzt() {
        return {Anzeige(),
                Z().ZaehlenPlus,
                Z().ZaehlenMinus,
                Z().Angezeigt,
                fenster->TimerChild()->StoredEnabled(),
                ereignisse->size(),
                fenster->ChildWrites(),
                Host().berichte.size()};
    }
    void ErwarteUnveraendert(const Stand& vorher) {
        const Stand jetzt = Jetzt();
        EXPECT_EQ(jetzt.anzeige, vorher.anzeige);
        EXPECT_TRUE(jetzt == vorher);
    }

    std::shared_ptr<std::vector<std::string>> ereignisse;
};

const std::vector<int16_t> kAlleTasten = {13,  27,  48, 55, 57, 96, 103, 105,
                                          188, 190, 8,  43, 45, 40, 38};

TEST_F(Tastatur, BeiGeschlossenemTastenfeldWirktKeineTaste) {
    const std::vector<std::pair<const char*, std::function<void()>>> schliessen = {
        {"verborgen", [this] { fenster->Hide(); }},
        {"ESC", [this] { Druecke("esc"); }},
        {"Start aus", [this] { maske->SetStartNachVorgang(false); }},
    };
    for (const auto& [name, schliesse] : schliessen) {
        SCOPED_TRACE(name);
        maske.reset();
        OeffneMitVorzeichen();
        schliesse();
        ASSERT_EQ(fenster->Focus(), &Knopf("TasteOk"));
        const Stand vorher = Jetzt();
        for (int16_t code : kAlleTasten) {
            SCOPED_TRACE(code);
            fenster->KeyDown(code);
            fenster->KeyUp(code);
            ErwarteUnveraendert(vorher);
        }
    }
}

struct Zeile {
    const char* name;
    int16_t code;
    const char* knopf;
    const char* vorher;  // typed first
    std::string anzeige;
    int16_t plus;
    int16_t minus;
    std::vector<std::string> ereignisse;
};

TEST_F(Tastatur, JedeZeileRuftIhreTasteNurWennDieseFreiIst) {
    const std::vector<Zeile> zeilen = {
        {"Enter", 13, "TasteOk", "", "12,34", kFalse, kFalse, {"Fertig:frei"}},
        {"Escape", 27, "ESC", "", "12,34", kFalse, kFalse, {"Fertig:frei"}},
        {"0 der Haupttastatur", 48, "Taste0", "", "0,", kFalse, kFalse, {}},
        {"7 der Haupttastatur", 55, "Taste7", "", "7", kFalse, kFalse, {}},
        {"9 der Haupttastatur", 57, "Taste9", "", "9", kFalse, kFalse, {}},
        {"0 des Ziffernblocks", 96, "Taste0", "", "0,", kFalse, kFalse, {}},
        {"7 des Ziffernblocks", 103, "Taste7", "", "7", kFalse, kFalse, {}},
        {"9 des Ziffernblocks", 105, "Taste9", "", "9", kFalse, kFalse, {}},
        {"Komma", 188, "TastePunkt", "5", "5,", kFalse, kFalse, {}},
        {"Punkt", 190, "TastePunkt", "5", "5,", kFalse, kFalse, {}},
        {"Rueckschritt", 8, "TasteDel", "", "12,3", kFalse, kFalse, {}},
        {"Ausfuehren", 43, "TastePlMi", "", "-12,34", kFalse, kFalse, {}},
        {"Einfg", 45, "TastePlMi", "", "-12,34", kFalse, kFalse, {}},
        {"Pfeil runter", 40, "Minus1", "", "12,34", kFalse, kTrue, {}},
        {"Pfeil hoch", 38, "Plus1", "", "12,34", kTrue, kFalse, {}},
    };
    for (const auto& z : zeilen) {
        for (bool frei : {false, true}) {
            SCOPED_TRACE(std::string(z.name) + (frei ? " frei" : " gesperrt"));
            maske.reset();
            OeffneMitVorzeichen();
            Tippe(z.vorher);
            Knopf(z.knopf).SetEnabled(frei);
            const Stand vorher = Jetzt();
            fenster->KeyDown(z.code);
            if (!frei) {
                ErwarteUnveraendert(vorher);
                continue;
            }
            EXPECT_EQ(Anzeige(), z.anzeige);
            EXPECT_EQ(Z().ZaehlenPlus, z.plus);
            EXPECT_EQ(Z().ZaehlenMinus, z.minus);
            EXPECT_EQ(*ereignisse, z.ereignisse);
            EXPECT_EQ(feld->Get("Value"), Variant(int32_t{1234}));
            EXPECT_TRUE(Host().berichte.empty());
        }
    }
}

TEST_F(Tastatur, ShiftStrgUndAltAendernNichts) {
    for (int16_t shift : {1, 2, 4, 7}) {
        SCOPED_TRACE(shift);
        maske.reset();
        OeffneMitVorzeichen();
        fenster->KeyDown(55, shift);
        fenster->KeyDown(99, shift);
        fenster->KeyDown(45, shift);
        EXPECT_EQ(Anzeige(), "-73");
    }
}

TEST_F(Tastatur, TastenAusserhalbDerTabelleTunNichts) {
    OeffneMitVorzeichen();
    Tippe("5");
    const Stand vorher = Jetzt();
    for (int16_t code : {107, 109, 187, 189, 110, 46, 37, 39, 9, 32, 65, 0, -1}) {
        SCOPED_TRACE(code);
        fenster->KeyDown(code);
        fenster->KeyUp(code);
        ErwarteUnveraendert(vorher);
    }
}

TEST_F(Tastatur, EinGehaltenerPfeilStartetDenSchrittNurEinmal) {
    OeffneMitVorzeichen();
    fenster->KeyDown(40);
    Z().OkZaehler = 1;
    // The keyboard's own repeat: a key-down every 30 ms for 1200 ms.
    for (int i = 0; i < 40; ++i) {
        plattform.Clock().Advance(30);
        fenster->KeyDown(40);
    }
    // Ticks at 1 and 1002 only; a restarted press would have ticked 1 ms after every repeat.
    EXPECT_EQ(Z().Wert, 12.32);
    EXPECT_EQ(fenster->TimerChild()->StoredInterval(), 500);
    EXPECT_EQ(Z().OkZaehler, 1);
    fenster->KeyUp(40);
    EXPECT_EQ(Z().ZaehlenMinus, kFalse);
    EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
    plattform.Clock().Advance(5000);
    EXPECT_EQ(Z().Wert, 12.32);
}

TEST_F(Tastatur, DasLoslassenAufDerUntergrenzeErreichtDieGesperrteTasteNicht) {
    Oeffne(Variant(int32_t{2}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    fenster->KeyDown(40);
    plattform.Clock().Advance(1002);
    ASSERT_EQ(Z().Wert, 0);
    EXPECT_FALSE(Knopf("Minus1").StoredEnabled());
    EXPECT_EQ(Z().ZaehlenMinus, kFalse);
    EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
    // A release handler that ran would fail on the timer and be reported.
    fenster->TimerChild()->Injected().Fail("Enabled", headless::Access::Set,
                                           Failure(failure::kInvalidCall));
    fenster->KeyUp(40);
    EXPECT_TRUE(Host().berichte.empty());
    fenster->KeyUp(38);
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_TRUE(Host().berichte[0].text.ends_with("###Plus1_MouseUp"));
}

TEST_F(Tastatur, EinUnlesbarerTastenzustandGiltAlsFrei) {
    OeffneMitVorzeichen();
    Knopf("Taste7").SetEnabled(false);
    Knopf("Taste7").Injected().Fail("Enabled", headless::Access::Get,
                                    Failure(failure::kInvalidCall));
    fenster->KeyDown(55);
    EXPECT_EQ(Anzeige(), "7");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_TRUE(Host().berichte[0].text.ends_with("###TasteOk_KeyDown"));

    fenster->KeyDown(40);
    Knopf("Minus1").SetEnabled(false);
    Knopf("Minus1").Injected().Fail("Enabled", headless::Access::Get,
                                    Failure(failure::kInvalidCall));
    fenster->KeyUp(40);
    EXPECT_EQ(Z().ZaehlenMinus, kFalse);
    ASSERT_EQ(Host().berichte.size(), 2u);
    EXPECT_TRUE(Host().berichte[1].text.ends_with("###TasteOk_KeyUp"));
}

}  // namespace
}  // namespace kelvo::test
