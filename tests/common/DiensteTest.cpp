#include <thread>

#include "common/DienstErzeugung.h"
#include "support/Fehlernummer.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Dienstfabrik : public Prueffeld {
  protected:
    void TearDown() override {
        RegistriereDienste();
        Prueffeld::TearDown();
    }
};

TEST_F(Dienstfabrik, OhneFabrikScheitertDieErzeugungMit429) {
    RegistriereParameterDienst(nullptr);
    RegistrierePfadDienst(nullptr);
    RegistriereFehlerDienst(nullptr);
    EXPECT_EQ(Fehlernummer([] { ErzeugeParameterDienst(); }), failure::kCannotCreate);
    EXPECT_EQ(Fehlernummer([] { ErzeugePfadDienst(); }), failure::kCannotCreate);
    EXPECT_EQ(Fehlernummer([] { ErzeugeFehlerDienst(); }), failure::kCannotCreate);
    EXPECT_EQ(Fehlernummer([] { Parameter(); }), failure::kCannotCreate);
}

TEST_F(Dienstfabrik, EineFabrikOhneDienstScheitertMit429) {
    Host().parameterNichtErstellbar = true;
    Host().pfadNichtErstellbar = true;
    Host().fehlerNichtErstellbar = true;
    EXPECT_EQ(Fehlernummer([] { ErzeugeParameterDienst(); }), failure::kCannotCreate);
    EXPECT_EQ(Fehlernummer([] { ErzeugePfadDienst(); }), failure::kCannotCreate);
    EXPECT_EQ(Fehlernummer([] { ErzeugeFehlerDienst(); }), failure::kCannotCreate);
}

TEST_F(Dienstfabrik, DerParameterdienstEntstehtBeimErstenGebrauchEinmalJeThread) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "a WebAssembly build without threads starts no second thread";
#endif
    Host().parameter["x"] = Variant(int16_t{3});
    EXPECT_EQ(Host().parameterErstellt, 0);
    EXPECT_EQ(Parameter().HoleParameter("x"), Variant(int16_t{3}));
    ParameterDienst* hier = &Parameter();
    EXPECT_EQ(Host().parameterErstellt, 1);

    ParameterDienst* dort = nullptr;
    std::thread([&] { dort = &Parameter(); }).join();
    EXPECT_EQ(Host().parameterErstellt, 2);
    EXPECT_NE(dort, hier);
    EXPECT_EQ(&Parameter(), hier);
}

TEST_F(Dienstfabrik, EinGescheiterterErsterGebrauchWirdBeimNaechstenWiederholt) {
    Host().parameterNichtErstellbar = true;
    EXPECT_EQ(Fehlernummer([] { Parameter(); }), failure::kCannotCreate);
    Host().parameterNichtErstellbar = false;
    EXPECT_EQ(Fehlernummer([] { Parameter(); }), 0);
    EXPECT_EQ(Host().parameterErstellt, 2);
}

TEST_F(Dienstfabrik, EineSpaetereRegistrierungErsetztDieFabrik) {
    struct Fest : ParameterDienst {
        Variant HoleParameter(const std::string&) override { return Variant("fest"); }
    };
    RegistriereParameterDienst([] { return std::make_shared<Fest>(); });
    EXPECT_EQ(Parameter().HoleParameter("x"), Variant("fest"));
    EXPECT_EQ(Host().parameterErstellt, 0);
}

}  // namespace
}  // namespace kelvo::test
