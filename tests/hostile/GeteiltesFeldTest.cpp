#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Fronts.h"
#include "HostileHost.h"
#include "common/Farben.h"
#include "support/Invarianten.h"

// The checks of the hostile host hold an open entry's display text to its forms. An activation
// marks its field green, and the write does not say which keypad made it: a second started keypad
// on the same field, which still holds a text typed before any entry, must not count as opened.
namespace kelvo::hostile {

enum class ZweiteMaske {
    AmSelbenFeldGestartet,  // bound, still started, to the field the first one opens
    AmSelbenFeldRuhend,     // bound to that field, and stopped
    AmAnderenFeld           // bound, still started, to a field of its own
};

struct Fall {
    std::string front;
    ZweiteMaske zweite;
    bool ersteGeoeffnet;  // whether the first keypad's activation counts as opened
};

const char* Name(ZweiteMaske zweite) {
    switch (zweite) {
        case ZweiteMaske::AmSelbenFeldGestartet:
            return "AmSelbenFeldGestartet";
        case ZweiteMaske::AmSelbenFeldRuhend:
            return "AmSelbenFeldRuhend";
        case ZweiteMaske::AmAnderenFeld:
            return "AmAnderenFeld";
    }
    return "?";
}

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.front << " " << Name(fall.zweite);
}

class GeteiltesFeld : public ::testing::TestWithParam<Fall> {
  protected:
    using Watched = HostileHost::Watched;

    Watched& Maske() {
        host.keypads_.push_back(std::make_unique<Watched>());
        Watched& watched = *host.keypads_.back();
        watched.keypad = schirm->Create(host.messages_, {});
        watched.core = watched.keypad->Core();
        watched.keypad->SetVisible(true);
        Input::Settle(false);
        return watched;
    }

    std::shared_ptr<HostileField> Feld() {
        auto feld = std::make_shared<HostileField>("KTRVAROUT");
        feld->Set("Value", Variant(12));
        feld->Set("DecPoint", Variant(int16_t{1}));
        feld->Set("LimitMin", Variant(0));
        feld->Set("LimitMax", Variant(999));
        feld->written = [this](HostileField& f, const std::string& member, const Variant& value) {
            host.Written(f, member, value);
        };
        host.fields_.push_back(feld);
        return feld;
    }

    // A keypad opened on a field of its own, then left without a field, where the operator types
    // a digit: with no field to tell its decimals, each of the key's tests fails and takes its
    // first branch, and the text ends in none of an entry's forms.
    void OhneFeldGetippt(Watched& watched) {
        watched.keypad->SetVariable(Feld());
        watched.keypad->SetStart(true);
        Input::Settle(false);
        watched.keypad->SetVariable(nullptr);
        const Key* taste = FindKey(watched.keypad->Keys(), "Taste1");
        ASSERT_NE(taste, nullptr);
        host.input_.Click(watched.keypad->InWindow(taste->rect.center()));
        Input::Settle(false);
    }

    // The checks at the end of a step, as the driver makes them.
    std::vector<std::string> Pruefe() {
        host.Check();
        return host.failures_;
    }

    const std::string& Text(const Watched& watched) {
        return watched.core.lock()->State().Anzeigetext;
    }

    void SetUp() override {
        // The host acts inside the keypad's callbacks only when it plays; here the test is the
        // host.
        HostEars().Listen({});
    }

    std::unique_ptr<HostScreen> schirm = MakeScreen(GetParam().front);
    HostileHost host{*schirm, 1, KELVO_ASSETS_DIR};
};

TEST_P(GeteiltesFeld, NurEineMaskeDieAlleinGruenMachenKonnteGiltAlsGeoeffnet) {
    const Fall fall = GetParam();
    const auto feld = Feld();
    Watched& zweite = Maske();
    OhneFeldGetippt(zweite);
    ASSERT_EQ(Pruefe(), std::vector<std::string>{});
    ASSERT_FALSE(test::IstAnzeigeform(Text(zweite), ".")) << Text(zweite);
    zweite.keypad->SetVariable(fall.zweite == ZweiteMaske::AmAnderenFeld ? Feld() : feld);
    if (fall.zweite == ZweiteMaske::AmSelbenFeldRuhend) {
        zweite.keypad->SetStart(false);
    }
    Input::Settle(false);

    Watched& erste = Maske();
    erste.keypad->SetVariable(feld);
    erste.keypad->SetStart(true);
    Input::Settle(false);

    const Variant gruen(farbe::kGruen);
    ASSERT_TRUE(feld->Peek("BackColor") == gruen || feld->Peek("BackColorDisabled") == gruen);
    EXPECT_EQ(erste.openOn == feld.get(), fall.ersteGeoeffnet);
    EXPECT_EQ(zweite.openOn, nullptr);
    EXPECT_EQ(Pruefe(), std::vector<std::string>{});
}

std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (const std::string& front : FrontEnds()) {
        faelle.push_back({front, ZweiteMaske::AmSelbenFeldGestartet, false});
        faelle.push_back({front, ZweiteMaske::AmSelbenFeldRuhend, true});
        faelle.push_back({front, ZweiteMaske::AmAnderenFeld, true});
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Faelle, GeteiltesFeld, ::testing::ValuesIn(AlleFaelle()),
                         [](const auto& info) {
                             return info.param.front + "_" + Name(info.param.zweite);
                         });

}  // namespace kelvo::hostile
