// An entry whose field value could not be read has no old value: it opens empty, and OK writes
// only a value the operator entered in it. The previous entry's value never reaches the field.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Berichte.h"
#include "support/Ereignisse.h"
#include "support/Prueffeld.h"
#include "support/StoerFeld.h"

namespace kelvo::test {
namespace {

constexpr int32_t kDunkelgruen = 32768;
constexpr int32_t kGrau = 12632256;
constexpr int32_t kCyan = 16776960;

// A field on a controller that cannot be reached: every read of its value fails as a
// connection's would, until the controller is back.
class OhneVerbindung : public StoerFeld {
  public:
    using StoerFeld::StoerFeld;
    bool verbunden = false;
    Variant Get(const std::string& member) override {
        if (!verbunden && member == "Value") {
            throw Failure(20001, "No connection", "Modbus");
        }
        return StoerFeld::Get(member);
    }
};

class OhneAltwert : public Prueffeld {
  protected:
    struct Ausfall {
        const char* name;
        int32_t nummer;
        // Opens the failing field; the next call makes its reads work again.
        std::function<std::shared_ptr<WertFeld>()> oeffne;
        std::function<void(WertFeld&)> heile;
    };

    // A 32-bit field of 70.0 with one decimal and the limits 0 to 100.
    void Bereite(WertFeld& f) {
        f.Put("Value", Variant(int32_t{700}));
        f.Put("DecPoint", Variant(int16_t{1}));
        f.Put("LimitMin", Variant(int32_t{0}));
        f.Put("LimitMax", Variant(int32_t{100}));
    }
    std::shared_ptr<WertFeld> Starte(const std::shared_ptr<WertFeld>& f) {
        Bereite(*f);
        feld = f;
        maske->SetVariable(f);
        maske->SetStartNachVorgang(true);
        fenster->Show();
        return f;
    }
    // A field that refuses to have its value read.
    std::shared_ptr<WertFeld> StarteVerweigert() {
        auto f = std::make_shared<StoerFeld>("Feld");
        f->lesenScheitert = {"Value"};
        return Starte(f);
    }
    static void Heile(WertFeld& f) { static_cast<StoerFeld&>(f).lesenScheitert.clear(); }
};

TEST_F(OhneAltwert, OkSchreibtNurEinenInDieserEingabeEingegebenenWert) {
    const std::vector<Ausfall> ausfaelle = {
        {"no connection", 20001,
         [this] { return Starte(std::make_shared<OhneVerbindung>("Feld")); },
         [](WertFeld& f) { static_cast<OhneVerbindung&>(f).verbunden = true; }},
        {"a refused read", StoerFeld::kNummer, [this] { return StarteVerweigert(); }, Heile},
        // 123.0 committed into another field first: the keypad's Wert still holds it.
        {"a refused read after an entry on another field", StoerFeld::kNummer,
         [this] {
             Oeffne(Variant(int32_t{0}), Variant(int16_t{1}), Variant(int32_t{0}),
                    Variant(int32_t{1000}));
             Tippe("123");
             Druecke("ok");
             EXPECT_EQ(feld->Get("Value"), Variant(int32_t{1230}));
             return StarteVerweigert();
         },
         Heile},
    };
    struct Eingabe {
        const char* tasten;
        // The field's value after OK; none: OK wrote nothing and ended the entry as ESC.
        std::optional<int32_t> value;
    };
    const Eingabe eingaben[] = {
        {"", std::nullopt},
        {"42", 420},
        // The entry's Wert started at 0, but a 0 typed is a value entered, and a change.
        {"0", 0},
        // The sign alone is no number; deleting the digits leaves none.
        {"-", std::nullopt},
        {"5<", std::nullopt},
    };
    for (const Ausfall& a : ausfaelle) {
        for (const Eingabe& e : eingaben) {
            SCOPED_TRACE(testing::Message() << a.name << ", typed \"" << e.tasten << "\"");
            maske.reset();
            fenster.reset();
            Host().berichte.clear();
            Erzeuge();
            const std::shared_ptr<WertFeld> f = a.oeffne();
            EXPECT_EQ(Anzeige(), "");
            EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "");
            EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), kCyan);
            EXPECT_EQ(Z().Wert, 0);
            ASSERT_FALSE(Host().berichte.empty());
            EXPECT_EQ(Host().berichte.back().nummer, a.nummer);
            EXPECT_EQ(Vorgaenge(Host().berichte).back(), "Start");

            // The controller answers again before OK, so a write would reach it.
            a.heile(*f);
            const auto ereignisse = Mithoeren(*maske);
            std::vector<std::string> geschrieben;
            f->OnWrite([&geschrieben](const std::string& member, const Variant&) {
                geschrieben.push_back(member);
            });
            Host().berichte.clear();
            Tippe(e.tasten);
            Druecke("ok");

            EXPECT_TRUE(Host().berichte.empty());
            EXPECT_EQ(maske->Variable(), nullptr);
            EXPECT_EQ(Z().Angezeigt, kFalse);
            EXPECT_EQ(f->Get("BackColor"), Variant(kGrau));
            if (e.value) {
                EXPECT_EQ(f->Get("Value"), Variant(*e.value));
                EXPECT_EQ(f->Get("ForeColor"), Variant(kDunkelgruen));
                EXPECT_EQ(*ereignisse,
                          (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
            } else {
                EXPECT_EQ(f->Get("Value"), Variant(int32_t{700}));
                EXPECT_EQ(geschrieben, std::vector<std::string>{"BackColor"});
                EXPECT_EQ(*ereignisse, std::vector<std::string>{"Fertig:frei"});
            }
            // A second OK, as of a double tap, finds the entry over.
            Druecke("ok");
            EXPECT_EQ(ereignisse->size(), e.value ? 2u : 1u);
        }
    }
}

// A field whose value is read again works as before: OK with nothing typed commits the value
// shown, unchanged.
TEST_F(OhneAltwert, EinGelesenerWertBleibtDerAlteWert) {
    Oeffne(Variant(int32_t{700}), Variant(int16_t{1}), Variant(int32_t{0}), Variant(int32_t{100}));
    EXPECT_EQ(Anzeige(), "70,0");
    const auto ereignisse = Mithoeren(*maske);
    Druecke("ok");
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{700}));
    EXPECT_EQ(*ereignisse, std::vector<std::string>{"Fertig:frei"});
}

}  // namespace
}  // namespace kelvo::test
