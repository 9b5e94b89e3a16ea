#include <functional>

#include "support/Berichte.h"
#include "support/Ereignisse.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Doppeltipp : public Prueffeld {
  protected:
    void Oeffne() {
        Prueffeld::Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
                          Variant(int32_t{999}));
    }
    // An entry ended by `taste`, then the field bound and the keypad started again; the events
    // are heard from there on.
    std::shared_ptr<std::vector<std::string>> NachEndeNeuGestartet(const std::string& taste) {
        Oeffne();
        Druecke(taste);
        maske->SetVariable(feld);
        maske->SetStartNachVorgang(true);
        return Mithoeren(*maske);
    }
};

// The second tap of a double tap on OK reaches the key after the commit: the field is gone, so it
// neither writes, nor reports, nor announces a second commit.
TEST_F(Doppeltipp, DerZweiteTippAufOkNachDemAbschlussBleibtOhneFolgen) {
    Oeffne();
    const auto ereignisse = Mithoeren(*maske);
    Tippe("5");
    ASSERT_TRUE(Druecke("ok"));
    ASSERT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    ASSERT_TRUE(Knopf("TasteOk").StoredEnabled());

    EXPECT_TRUE(Druecke("ok"));
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{500}));
}

// The same key on a keypad that is open again works as before.
TEST_F(Doppeltipp, NachNeuemStartZaehltOkWieder) {
    const auto ereignisse = NachEndeNeuGestartet("ok");
    Tippe("7");
    Druecke("ok");
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{700}));
}

// ESC stays enabled once an entry is over. Whatever ended it, an ESC that comes before the next
// activation (a second tap, the keypad shown again and the Escape key, a field bound anew) finds
// nothing to end: no write to the field or the keys, no report, no event, nothing released.
TEST_F(Doppeltipp, EscNachDemEndeDerEingabeBleibtOhneFolgen) {
    const std::vector<std::pair<const char*, std::function<void()>>> enden = {
        {"OK", [this] { Druecke("ok"); }},
        {"ESC", [this] { Druecke("esc"); }},
        {"Start aus", [this] { maske->SetStartNachVorgang(false); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> nachzuegler = {
        {"zweiter Tipp", [this] { Druecke("esc"); }},
        {"wieder gezeigt, Escape-Taste",
         [this] {
             fenster->Show();
             fenster->KeyDown(27);
             fenster->KeyUp(27);
         }},
        {"neu gebunden ohne Start",
         [this] {
             maske->SetVariable(feld);
             Druecke("esc");
         }},
    };
    for (const auto& [ende, beende] : enden) {
        for (const auto& [name, tippe] : nachzuegler) {
            SCOPED_TRACE(std::string(ende) + ", " + name);
            maske.reset();
            Oeffne();
            const auto ereignisse = Mithoeren(*maske);
            Tippe("5");
            beende();
            const auto nachDemEnde = *ereignisse;
            const size_t berichte = Host().berichte.size();
            int feldSchreibt = 0;
            feld->OnWrite([&feldSchreibt](const std::string&, const Variant&) { ++feldSchreibt; });

            tippe();
            const auto gebunden = maske->Variable();
            const uint64_t tastenSchreibt = fenster->ChildWrites();
            ASSERT_TRUE(Knopf("ESC").StoredEnabled());
            Druecke("esc");
            EXPECT_EQ(*ereignisse, nachDemEnde);
            EXPECT_EQ(Host().berichte.size(), berichte);
            EXPECT_EQ(feldSchreibt, 0);
            EXPECT_EQ(fenster->ChildWrites(), tastenSchreibt);
            EXPECT_EQ(maske->Variable(), gebunden);
        }
    }
}

// The next activation opens a new entry, and ESC ends that one as before.
TEST_F(Doppeltipp, NachNeuemStartBeendetEscWieder) {
    const auto ereignisse = NachEndeNeuGestartet("esc");
    Druecke("esc");
    Druecke("esc");
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Fertig:frei"}));
    EXPECT_EQ(feld->Get("BackColor"), Variant(int32_t{12632256}));
    EXPECT_EQ(Z().Angezeigt, kFalse);
    EXPECT_TRUE(Host().berichte.empty());
}

// A keypad opened without a field runs an entry all the same, and ESC is the operator's only way
// out of it: it ends it once (the grey it cannot paint onto a missing field is reported, as every
// failing step is), and a second tap finds it over.
TEST_F(Doppeltipp, EscBeendetAuchEineEingabeOhneFeld) {
    Erzeuge();
    maske->SetStartNachVorgang(true);
    fenster->Show();
    const auto ereignisse = Mithoeren(*maske);
    const size_t berichte = Host().berichte.size();

    ASSERT_TRUE(Druecke("esc"));
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Fertig:frei"}));
    EXPECT_EQ(Z().Angezeigt, kFalse);
    ASSERT_EQ(Host().berichte.size(), berichte + 1);
    EXPECT_EQ(Host().berichte.back().nummer, 91);
    EXPECT_EQ(Vorgaenge(Host().berichte).back(), "ESC_MouseDown");

    Druecke("esc");
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Fertig:frei"}));
    EXPECT_EQ(Host().berichte.size(), berichte + 1);
}

}  // namespace
}  // namespace kelvo::test
