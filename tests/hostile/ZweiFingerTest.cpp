#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Fronts.h"
#include "Schirmprobe.h"

// Two fingers on two keypads, and the host deletes one keypad inside a callback that the other
// keypad's finger reached. Qt Widgets gathers, for one touch event, every widget that holds one of
// its fingers, and delivers to them one after the other; the next one's delivery begins after the
// previous one's handler has returned, and a widget of the list deleted by then ends the program
// inside Qt. So no keypad calls its host while Qt delivers a touch.
namespace kelvo::hostile {
namespace {

enum class Finger {
    Ruhend,       // one finger rests on the first keypad while the other presses ESC on the second
    Gleichzeitig  // in one event, one finger lifts from the first keypad's OK and one presses ESC
                  // on the second
};

struct Fall {
    std::string front;
    Finger finger;
    Art art;
};

const char* Name(Finger finger) {
    return finger == Finger::Ruhend ? "Ruhend" : "Gleichzeitig";
}

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.front << " " << Name(fall.finger) << " " << Name(fall.art);
}

std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (const std::string& front : FrontEnds()) {
        for (Finger finger : {Finger::Ruhend, Finger::Gleichzeitig}) {
            for (Art art : {Art::Delete, Art::DeleteLater}) {
                faelle.push_back({front, finger, art});
            }
        }
    }
    return faelle;
}

class ZweiFingerZweiMasken : public Schirmprobe, public ::testing::WithParamInterface<Fall> {
  protected:
    void SetUp() override { Aufbauen(GetParam().front); }
    void TearDown() override { Abbauen({erste.get(), zweite.get()}); }

    // A keypad whose Fertig and Aenderung are heard under its name; its Fertig deletes the other
    // keypad, where the case says so.
    std::unique_ptr<Keypad> Maske(const std::string& name, std::unique_ptr<Keypad>& andere,
                                  bool loescht) {
        return Erzeuge({.fertig =
                            [this, name, &andere, loescht] {
                                gehoert.push_back(name + " Fertig");
                                if (loescht && andere && andere->Alive()) {
                                    Loesche(*andere, GetParam().art);
                                }
                            },
                        .aenderung = [this, name] { gehoert.push_back(name + " Aenderung"); }});
    }

    std::unique_ptr<Keypad> erste;
    std::unique_ptr<Keypad> zweite;
    std::vector<std::string> gehoert;
};

TEST_P(ZweiFingerZweiMasken, EineMaskeLoeschtDieAndereUnterDemFinger) {
    const Fall fall = GetParam();
    const bool gleichzeitig = fall.finger == Finger::Gleichzeitig;
    const bool spaeter = fall.art == Art::DeleteLater;
    erste = Maske("erste", zweite, gleichzeitig);
    auto feld = Feld(500);
    Oeffne(*erste, feld);
    const QPoint ok = Mitte(*erste, "TasteOk");
    if (gleichzeitig) {
        eingabe->Click(Mitte(*erste, "Taste7"));
        Input::Settle(false);
    }
    eingabe->TouchPress(1, gleichzeitig ? ok : Mitte(*erste, "Taste8"));
    Input::Settle(false);

    // The second keypad comes over the first, where the finger rests.
    zweite = Maske("zweite", erste, true);
    auto zweitesFeld = Feld(500);
    Oeffne(*zweite, zweitesFeld);
    const QPoint esc = Mitte(*zweite, "ESC");
    if (gleichzeitig) {
        eingabe->Touch({{1, ok, QEventPoint::Released}, {0, esc, QEventPoint::Pressed}});
    } else {
        eingabe->TouchPress(0, esc);
    }
    Input::Settle(false);
    eingabe->TouchRelease(0, esc);
    eingabe->TouchRelease(1, ok);
    Input::Settle(true);

    // Each keypad's input reached it only while it stood, and its OK committed the 7. Which
    // keypad hears its finger first is Qt's choice; Qt Quick may give the new finger of such an
    // event to the keypad that holds the other one, and the second keypad then hears nothing.
    auto gehoerte = [&](const std::string& was) {
        return std::count(gehoert.begin(), gehoert.end(), was);
    };
    const bool ersteFertig = gehoerte("erste Fertig") == 1;
    const bool zweiteFertig = gehoerte("zweite Fertig") == 1;
    EXPECT_EQ(gehoert.size(), gehoerte("erste Aenderung") + ersteFertig + zweiteFertig);
    EXPECT_EQ(gehoerte("erste Aenderung"), gleichzeitig ? ersteFertig : 0);
    EXPECT_EQ(erste->Alive(), !zweiteFertig);
    EXPECT_EQ(zweite->Alive(), !(gleichzeitig && ersteFertig));
    EXPECT_EQ(feld->Peek("Value"), Variant(int32_t{ersteFertig ? 7 : 500}));
    EXPECT_EQ(zweitesFeld->Peek("Value"), Variant(int32_t{500}));
    if (gleichzeitig) {
        // With delete, the first callback ends the other keypad before its input reaches it.
        EXPECT_TRUE(ersteFertig || zweiteFertig);
        if (!spaeter) {
            EXPECT_NE(ersteFertig, zweiteFertig);
        }
    } else {
        EXPECT_TRUE(zweiteFertig);
        EXPECT_FALSE(ersteFertig);
    }

    // A keypad on the same screen still takes the operator's input.
    auto& bleibt = zweite->Alive() ? zweite : erste;
    if (!bleibt->Alive()) {
        bleibt = Maske("neue", erste, false);
    }
    EXPECT_EQ(DreiUndOk(*bleibt), Variant(int32_t{3}));
}

INSTANTIATE_TEST_SUITE_P(JedeArt, ZweiFingerZweiMasken, ::testing::ValuesIn(AlleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return info.param.front + "_" + Name(info.param.finger) + "_" +
                                    Name(info.param.art);
                         });

}  // namespace
}  // namespace kelvo::hostile
