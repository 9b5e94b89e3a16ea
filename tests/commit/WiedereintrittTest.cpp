#include "support/Ereignisse.h"
#include "support/Prueffeld.h"
#include "support/StoerFeld.h"

namespace kelvo::test {
namespace {

constexpr int32_t kGrau = 12632256;
constexpr int32_t kGruen = 65280;

enum class Tat { NeuBinden, StartAus, Zerstoeren };
enum class Weg { Ok, Enter, Esc, Escape };

struct Fall {
    const char* ereignis;  // "Aenderung" or "Fertig": the event in which the host acts
    Weg weg;
    Tat tat;
};

std::string Name(const Fall& f) {
    const char* weg = f.weg == Weg::Ok      ? "OK"
                      : f.weg == Weg::Enter ? "Enter"
                      : f.weg == Weg::Esc   ? "ESC"
                                            : "Escape";
    const char* tat = f.tat == Tat::NeuBinden  ? "bindet neu"
                      : f.tat == Tat::StartAus ? "setzt Start aus"
                                               : "zerstoert";
    return std::string(weg) + ", in " + f.ereignis + " " + tat;
}

// A host that acts on the keypad from inside its events, as the next field of a screen does.
class Wiedereintritt : public Prueffeld {
  protected:
    void Handle(const Fall& f) {
        switch (f.tat) {
            case Tat::NeuBinden:
                maske->SetVariable(naechstes);
                maske->SetStartNachVorgang(true);
                break;
            case Tat::StartAus:
                maske->SetStartNachVorgang(false);
                break;
            case Tat::Zerstoeren:
                maske.reset();
                fenster.reset();
                break;
        }
    }
    void Beende(Weg weg) {
        switch (weg) {
            case Weg::Ok:
                Druecke("ok");
                break;
            case Weg::Enter:
                fenster->KeyDown(13);
                break;
            case Weg::Esc:
                Druecke("esc");
                break;
            case Weg::Escape:
                fenster->KeyDown(27);
                break;
        }
    }

    std::shared_ptr<WertFeld> naechstes = std::make_shared<WertFeld>("Feld");
};

TEST_F(Wiedereintritt, DerHostHandeltInEinemEreignisUndDerAbschlussEndetZuerst) {
    std::vector<Fall> faelle;
    for (Tat tat : {Tat::NeuBinden, Tat::StartAus, Tat::Zerstoeren}) {
        for (Weg weg : {Weg::Ok, Weg::Enter}) {
            faelle.push_back({"Aenderung", weg, tat});
            faelle.push_back({"Fertig", weg, tat});
        }
        faelle.push_back({"Fertig", Weg::Esc, tat});
        faelle.push_back({"Fertig", Weg::Escape, tat});
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(Name(f));
        maske.reset();
        Neu();
        naechstes = std::make_shared<WertFeld>("Feld");
        naechstes->Put("Value", Variant(int32_t{5000}));
        naechstes->Put("DecPoint", Variant(int16_t{2}));
        naechstes->Put("LimitMin", Variant(int32_t{0}));
        naechstes->Put("LimitMax", Variant(int32_t{999}));
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        Tippe("5");
        const auto ereignisse = Mithoeren(*maske);
        auto handle = [this, f] { Handle(f); };
        if (std::string(f.ereignis) == "Aenderung") {
            maske->OnEingabeAenderung(handle);
        } else {
            maske->OnEingabeFertig(handle);
        }
        const std::weak_ptr<Eingabemaske> beobachter = maske;

        Beende(f.weg);

        // The entry ended in full before the host's act took effect.
        const bool ok = f.weg == Weg::Ok || f.weg == Weg::Enter;
        EXPECT_EQ(feld->Get("Value"), Variant(int32_t{ok ? 500 : 1234}));
        EXPECT_EQ(feld->Get("BackColor"), Variant(kGrau));
        const std::vector<std::string> beide = {"Aenderung:gebunden", "Fertig:frei"};
        const std::vector<std::string> nurFertig = {"Fertig:frei"};
        EXPECT_EQ(*ereignisse, ok ? beide : nurFertig);
        EXPECT_TRUE(Host().berichte.empty());
        switch (f.tat) {
            case Tat::NeuBinden:
                ASSERT_TRUE(maske);
                EXPECT_EQ(maske->Variable(), naechstes);
                EXPECT_TRUE(maske->Start());
                EXPECT_EQ(naechstes->Get("BackColor"), Variant(kGruen));
                EXPECT_EQ(Z().Wert, 50);
                EXPECT_EQ(Anzeige(), "50,00");
                EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "50,00");
                // Shown again, the keypad works on the next field.
                fenster->Show();
                Tippe("7");
                Druecke("ok");
                EXPECT_EQ(naechstes->Get("Value"), Variant(int32_t{700}));
                EXPECT_EQ(feld->Get("Value"), Variant(int32_t{ok ? 500 : 1234}));
                break;
            case Tat::StartAus:
                ASSERT_TRUE(maske);
                EXPECT_FALSE(maske->Start());
                EXPECT_EQ(maske->Variable(), nullptr);
                EXPECT_EQ(Z().Angezeigt, kFalse);
                break;
            case Tat::Zerstoeren:
                EXPECT_TRUE(beobachter.expired());
                break;
        }
    }
}

TEST_F(Wiedereintritt, DerHostZerstoertDasTastenfeldWaehrendEsDasFeldLiest) {
    struct Anlass {
        const char* name;
        std::function<void()> ausloesen;
    };
    const std::vector<Anlass> anlaesse = {
        {"Tick",
         [this] {
             Knopf("Plus1").Down();
             plattform.Clock().Advance(1);
         }},
        {"Aktivierung", [this] { maske->SetStartNachVorgang(true); }},
        {"Enter", [this] { fenster->KeyDown(13); }},
    };
    for (const auto& a : anlaesse) {
        SCOPED_TRACE(a.name);
        maske.reset();
        Neu();
        auto stoer = std::make_shared<StoerFeld>("Feld");
        Oeffne(stoer, Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        // The same run once undisturbed, to know how many reads it makes.
        long lesungen = 0;
        stoer->beimLesen = [&](const std::string&) { ++lesungen; };
        a.ausloesen();
        const long ungestoert = lesungen;
        ASSERT_GT(ungestoert, 0);
        Knopf("Plus1").Up();
        maske->SetVariable(stoer);
        maske->SetStartNachVorgang(true);
        fenster->Show();

        lesungen = 0;
        const std::weak_ptr<Eingabemaske> beobachter = maske;
        stoer->beimLesen = [&](const std::string&) {
            if (++lesungen == 1) {
                maske.reset();
                fenster.reset();
            }
        };
        a.ausloesen();
        EXPECT_TRUE(beobachter.expired());
        EXPECT_EQ(lesungen, ungestoert);
        stoer->beimLesen = nullptr;
    }
}

}  // namespace
}  // namespace kelvo::test
