#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Vorgang.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// The steps a run took, in their order.
class Schrittfolge : public Prueffeld {
  protected:
    auto Schritt(const std::string& name) {
        return [this, name] { lauf.push_back(name); };
    }
    auto Scheitert(const std::string& name) {
        return [this, name] {
            lauf.push_back(name);
            throw Failure(failure::kOverflow);
        };
    }
    std::vector<std::string> lauf;
};

TEST_F(Schrittfolge, EinScheiternderSchrittWirdGemeldetUndDerNaechsteFolgt) {
    Vorgang v("TasteOk_Click");
    v(Schritt("1"));
    v([&] {
        lauf.push_back("2a");
        throw Failure(failure::kDivisionByZero, "geteilt", "Feld");
        lauf.push_back("2b");
    });
    v(Schritt("3"));
    EXPECT_EQ(lauf, (std::vector<std::string>{"1", "2a", "3"}));
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, 11);
    EXPECT_EQ(Host().berichte[0].beschreibung, "geteilt");
    EXPECT_EQ(Host().berichte[0].quelle, "Feld");
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###TasteOk_Click");
}

TEST_F(Schrittfolge, EinScheiternderTestFuehrtInDenErstenZweig) {
    Vorgang v("Start");
    if (v.Test([]() -> bool { throw Failure(failure::kTypeMismatch); })) {
        v(Schritt("dann"));
    } else {
        v(Schritt("sonst"));
    }
    EXPECT_EQ(lauf, (std::vector<std::string>{"dann"}));
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, 13);
}

TEST_F(Schrittfolge, EinTestOhneFehlerEntscheidetNachSeinemWert) {
    Vorgang v("Start");
    EXPECT_TRUE(v.Test([] { return true; }));
    EXPECT_FALSE(v.Test([] { return false; }));
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Schrittfolge, EinScheiternderLetzterSchrittEinesZweigsGehtHinterDieBedingung) {
    Vorgang v("Wertkontrolle");
    if (v.Test([] { return true; })) {
        v(Schritt("dann 1"));
        v(Scheitert("dann 2"));
    } else {
        v(Schritt("sonst"));
    }
    v(Schritt("danach"));
    EXPECT_EQ(lauf, (std::vector<std::string>{"dann 1", "dann 2", "danach"}));
    EXPECT_EQ(Host().berichte.size(), 1u);
}

TEST_F(Schrittfolge, EinScheiternderSchleifendurchlaufGehtMitDemNaechstenWeiter) {
    Vorgang v("TastenAnzeigen");
    for (int i = 0; i < 4; ++i) {
        v([&] {
            lauf.push_back(std::to_string(i));
            if (i % 2 == 0) {
                throw Failure(failure::kOverflow);
            }
        });
    }
    EXPECT_EQ(lauf, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(Host().berichte.size(), 2u);
    EXPECT_EQ(MGlobal().FehlerZaehler, 2);
}

struct Fremd {
    std::string name;
    std::function<void()> wirft;
    int32_t nummer;
};

TEST_F(Schrittfolge, AndereAusnahmenWerdenAlsFailureGemeldet) {
    const std::vector<Fremd> faelle = {
        {"runtime_error", [] { throw std::runtime_error("kaputt"); }, failure::kInvalidCall},
        {"out_of_range", [] { std::string().at(3); }, failure::kInvalidCall},
        {"bad_alloc", [] { throw std::bad_alloc(); }, failure::kOutOfMemory},
        {"int", [] { throw 42; }, failure::kInvalidCall},
    };
    for (const auto& f : faelle) {
        Host().berichte.clear();
        Vorgang v("UmStr");
        v(f.wirft);
        v(Schritt(f.name));
        ASSERT_EQ(Host().berichte.size(), 1u) << f.name;
        EXPECT_EQ(Host().berichte[0].nummer, f.nummer) << f.name;
        EXPECT_EQ(Host().berichte[0].beschreibung, StandardDescription(f.nummer)) << f.name;
        EXPECT_EQ(Host().berichte[0].quelle, kLibrarySource) << f.name;
        EXPECT_EQ(lauf.back(), f.name);
    }
}

TEST_F(Schrittfolge, OhneFehlerdienstLaeuftDerVorgangTrotzdemZuEnde) {
    Host().fehlerNichtErstellbar = true;
    Vorgang v("UmVal");
    v(Scheitert("1"));
    const bool dann = v.Test([]() -> bool { throw Failure(failure::kOverflow); });
    v(Schritt("2"));
    EXPECT_TRUE(dann);
    EXPECT_EQ(lauf, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Host().berichte.empty());
}

}  // namespace
}  // namespace kelvo::test
