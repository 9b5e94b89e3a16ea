#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Callback.h"
#include "Fronts.h"
#include "Schirmprobe.h"

// A host that deletes the keypad inside one of its callbacks, reached on one of the operator's
// input paths: the keypad's operation runs to its end, nothing touches the widget once it is gone,
// and a new keypad on the same screen works. Under the sanitizers a use after free ends the run.
namespace kelvo::hostile {
namespace {

enum class Weg {
    MausDruck,
    MausLoslassen,
    MausKlick,
    BeruehrenDruck,
    BeruehrenLoslassen,
    TasteDruck
};

struct Fall {
    std::string front;
    Weg weg;
    Callback rueckruf;
    Art art;
};

const char* Name(Weg weg) {
    switch (weg) {
        case Weg::MausDruck:
            return "MausDruck";
        case Weg::MausLoslassen:
            return "MausLoslassen";
        case Weg::MausKlick:
            return "MausKlick";
        case Weg::BeruehrenDruck:
            return "BeruehrenDruck";
        case Weg::BeruehrenLoslassen:
            return "BeruehrenLoslassen";
        case Weg::TasteDruck:
            return "TasteDruck";
    }
    return "?";
}

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.front << " " << Name(fall.weg) << " " << hostile::Name(fall.rueckruf) << " "
        << Name(fall.art);
}

bool AufDemDruck(Weg weg) {
    return weg == Weg::MausDruck || weg == Weg::BeruehrenDruck || weg == Weg::TasteDruck;
}

// The cases: every callback on every path that reaches it, on every front end. A press reaches
// every callback but a commit's Aenderung, which comes with the OK key's click, or with Enter. A
// key's release reaches no callback at all (it only ends a held step key), so it has no case.
std::vector<Fall> AlleFaelle() {
    const Callback rueckrufe[] = {Callback::Fertig,           Callback::Aenderung,
                                  Callback::ParameterService, Callback::PathService,
                                  Callback::ErrorService,     Callback::FieldRead,
                                  Callback::FieldWrite};
    const Weg wege[] = {Weg::MausDruck,      Weg::MausLoslassen,      Weg::MausKlick,
                        Weg::BeruehrenDruck, Weg::BeruehrenLoslassen, Weg::TasteDruck};
    std::vector<Fall> faelle;
    for (const std::string& front : FrontEnds()) {
        for (Weg weg : wege) {
            for (Callback rueckruf : rueckrufe) {
                const bool erreichbar =
                    rueckruf != Callback::Aenderung || !AufDemDruck(weg) || weg == Weg::TasteDruck;
                if (erreichbar) {
                    faelle.push_back({front, weg, rueckruf, Art::Delete});
                    faelle.push_back({front, weg, rueckruf, Art::DeleteLater});
                }
            }
        }
    }
    return faelle;
}

// What the operator touches for a case, and what comes of it.
struct Plan {
    const char* taste;                 // the key on the screen
    Qt::Key tastatur;                  // or on the keyboard
    bool zuerstTippen;                 // a 7 is typed first, so that OK commits a change
    std::vector<std::string> signale;  // heard when the keypad is deleted later
    int32_t wert;                      // the field's Value in the end
};

Plan PlanFuer(const Fall& fall) {
    const Callback r = fall.rueckruf;
    const bool commit = !AufDemDruck(fall.weg) || r == Callback::Aenderung;
    // The error service hears of a refused write, after which the entry ends with no change.
    if (commit && r == Callback::ErrorService) {
        return {"TasteOk", Qt::Key_Return, true, {"Fertig"}, 500};
    }
    if (commit) {
        return {"TasteOk", Qt::Key_Return, true, {"Aenderung", "Fertig"}, 7};
    }
    if (r == Callback::FieldRead || r == Callback::ErrorService) {
        return {"Taste7", Qt::Key_7, false, {}, 500};
    }
    return {"ESC", Qt::Key_Escape, false, {"Fertig"}, 500};
}

// The signals that still reach the host when the widget is deleted at once: those raised before
// the callback that deleted it.
std::vector<std::string> VorDemLoeschen(const Fall& fall, const Plan& plan) {
    switch (fall.rueckruf) {
        case Callback::Fertig:
        case Callback::ParameterService:
        case Callback::PathService:
            return plan.signale;
        case Callback::Aenderung:
            return {"Aenderung"};
        default:
            return {};
    }
}

class LoeschenImRueckruf : public Schirmprobe, public ::testing::WithParamInterface<Fall> {
  protected:
    void SetUp() override {
        Aufbauen(GetParam().front);
        maske = Erzeuge();
    }

    void TearDown() override { Abbauen({maske.get(), zweite.get()}); }

    std::unique_ptr<Keypad> Erzeuge() {
        return Schirmprobe::Erzeuge({.fertig =
                                         [this] {
                                             signale.push_back("Fertig");
                                             HostEars().Hear(Callback::Fertig);
                                         },
                                     .aenderung =
                                         [this] {
                                             signale.push_back("Aenderung");
                                             HostEars().Hear(Callback::Aenderung);
                                         }});
    }

    // The host's deletion, armed for the case's callback only.
    void Scharf(const Fall& fall) {
        HostEars().Listen([this, fall](Callback c) {
            if (c == Callback::Fertig && fall.rueckruf == Callback::ParameterService) {
                maske->SetVariable(Feld(42));
                maske->SetStart(true);
            } else if (c == Callback::Fertig && fall.rueckruf == Callback::PathService && !zweite) {
                zweite = Erzeuge();
            }
            if (c != fall.rueckruf || !maske->Alive()) {
                return;
            }
            HostEars().Listen({});
            Loesche(*maske, fall.art);
        });
    }

    void Entschaerfe() { HostEars().Listen({}); }

    std::unique_ptr<Keypad> maske;
    std::unique_ptr<Keypad> zweite;
    std::vector<std::string> signale;
};

TEST_P(LoeschenImRueckruf, DieMaskeEndetSicherUndEineNeueArbeitet) {
    const Fall fall = GetParam();
    const Plan plan = PlanFuer(fall);
    auto feld = Feld(500);
    Oeffne(*maske, feld);
    const std::weak_ptr<Eingabemaske> kern = maske->Core();
    const QPoint hier = Mitte(*maske, plan.taste);
    if (plan.zuerstTippen) {
        if (fall.weg == Weg::TasteDruck) {
            eingabe->KeyPress(Qt::Key_7);
            eingabe->KeyRelease(Qt::Key_7);
        } else {
            eingabe->Click(Mitte(*maske, "Taste7"));
        }
        Input::Settle(false);
    }
    if (fall.rueckruf == Callback::ErrorService) {
        plan.zuerstTippen ? feld->refuseWrite.insert("Value") : feld->refuseRead.insert("DecPoint");
    }

    // Each event is followed by what it posted, as the host's event loop delivers it: a front end
    // may act on the input only then.
    auto und = [](auto tat) {
        tat();
        Input::Settle(false);
    };
    switch (fall.weg) {
        case Weg::MausDruck:
            Scharf(fall);
            und([&] { eingabe->Press(hier); });
            Entschaerfe();
            und([&] { eingabe->Release(hier); });
            break;
        case Weg::MausLoslassen:
            und([&] { eingabe->Press(hier); });
            Scharf(fall);
            und([&] { eingabe->Release(hier); });
            break;
        case Weg::MausKlick:
            Scharf(fall);
            und([&] { eingabe->Click(hier); });
            break;
        case Weg::BeruehrenDruck:
            Scharf(fall);
            und([&] { eingabe->TouchPress(0, hier); });
            Entschaerfe();
            und([&] { eingabe->TouchRelease(0, hier); });
            break;
        case Weg::BeruehrenLoslassen:
            und([&] { eingabe->TouchPress(0, hier); });
            Scharf(fall);
            und([&] { eingabe->TouchRelease(0, hier); });
            break;
        case Weg::TasteDruck:
            Scharf(fall);
            und([&] { eingabe->KeyPress(plan.tastatur); });
            Entschaerfe();
            und([&] { eingabe->KeyRelease(plan.tastatur); });
            break;
    }
    Entschaerfe();
    Input::Settle(true);

    EXPECT_FALSE(maske->Alive());
    EXPECT_TRUE(kern.expired());
    EXPECT_EQ(signale, fall.art == Art::DeleteLater ? plan.signale : VorDemLoeschen(fall, plan));
    EXPECT_EQ(feld->Peek("Value"), Variant(plan.wert));

    // The screen takes a keypad again, and the operator's input reaches it.
    if (!zweite) {
        zweite = Erzeuge();
    }
    signale.clear();
    EXPECT_EQ(DreiUndOk(*zweite), Variant(int32_t{3}));
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
}

INSTANTIATE_TEST_SUITE_P(JederWegJederRueckruf, LoeschenImRueckruf,
                         ::testing::ValuesIn(AlleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return info.param.front + "_" + Name(info.param.weg) + "_" +
                                    hostile::Name(info.param.rueckruf) + "_" + Name(info.param.art);
                         });

}  // namespace
}  // namespace kelvo::hostile
