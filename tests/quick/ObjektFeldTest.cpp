#include "ObjektFeld.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "Felder.h"
#include "support/Ereignisse.h"
#include "support/Fehlernummer.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

constexpr int32_t kGrau = 12632256;

TEST(ObjektFeld, LiestJedeEigenschaftInIhremEigenenTyp) {
    Modell m;
    m.kurz = -25536;
    m.lang = 12700;
    m.einfach = 1.5F;
    m.doppelt = 0.1;
    m.oktett = 200;
    m.schalter = true;
    m.text = QStringLiteral("12,5");
    m.farbe = QColor(0x11, 0x22, 0x33);
    m.ohneVorzeichen = 4000000000U;
    m.weit = -7;
    ObjektFeld feld(&m);
    const std::vector<std::pair<const char*, Variant>> faelle = {
        {"kurz", Variant(int16_t{-25536})},
        {"lang", Variant(int32_t{12700})},
        {"einfach", Variant(1.5F)},
        {"doppelt", Variant(0.1)},
        {"oktett", Variant(uint8_t{200})},
        {"schalter", Variant::Boolean(true)},
        {"text", Variant("12,5")},
        {"farbe", Variant(int32_t{0x332211})},
        {"beliebig", Variant()},
        {"ohneVorzeichen", Variant(4000000000.0)},
        {"weit", Variant(int32_t{-7})},
        {"nurLesen", Variant(int32_t{7})},
    };
    for (const auto& [member, erwartet] : faelle) {
        SCOPED_TRACE(member);
        EXPECT_EQ(feld.Get(member), erwartet);
    }
}

TEST(ObjektFeld, EinBeliebigerWertBehaeltDenTypDenErTraegt) {
    const std::vector<Variant> werte = {Variant(int16_t{-3}),    Variant(int32_t{70000}),
                                        Variant(2.5F),           Variant(2.5),
                                        Variant(uint8_t{9}),     Variant("x"),
                                        Variant::Boolean(false), Variant::Null()};
    for (const auto& wert : werte) {
        SCOPED_TRACE(static_cast<int>(wert.Type()));
        // A fresh object each time: a MEMBER property skips a write of an equal value.
        Modell m;
        ObjektFeld feld(&m);
        feld.Put("beliebig", wert);
        EXPECT_EQ(feld.Get("beliebig"), wert);
    }
}

// Each write lands in the property's own type, by the keypad's rules, or fails with their number.
TEST(ObjektFeld, SchreibtInDenTypDerEigenschaft) {
    struct Fall {
        const char* member;
        Variant wert;
        QVariant erwartet;  // invalid where the write fails
        int32_t fehler;
    };
    const std::vector<Fall> faelle = {
        {"kurz", Variant(int16_t{-25536}), QVariant::fromValue<qint16>(-25536), 0},
        {"kurz", Variant(int32_t{40000}), {}, failure::kOverflow},
        {"kurz", Variant(2.5), QVariant::fromValue<qint16>(2), 0},
        {"lang", Variant(3.5), QVariant::fromValue(4), 0},
        {"lang", Variant("abc"), {}, failure::kTypeMismatch},
        {"einfach", Variant(0.5), QVariant::fromValue(0.5F), 0},
        {"doppelt", Variant(int32_t{3}), QVariant::fromValue(3.0), 0},
        {"oktett", Variant(int32_t{256}), {}, failure::kOverflow},
        {"schalter", Variant(int32_t{-1}), QVariant::fromValue(true), 0},
        {"text", Variant(int32_t{12}), QVariant::fromValue(QStringLiteral("12")), 0},
        {"farbe", Variant(int32_t{32768}), QVariant::fromValue(QColor(0, 128, 0)), 0},
        {"ohneVorzeichen", Variant(-1.0), {}, failure::kOverflow},
        {"ohneVorzeichen", Variant(4000000000.0), QVariant::fromValue(4000000000U), 0},
        {"weit", Variant(9.2233720368547758e18), {}, failure::kOverflow},
        {"punkt", Variant(int32_t{1}), {}, failure::kTypeMismatch},
        {"nurLesen", Variant(int32_t{1}), {}, failure::kNoSuchMember},
        {"fehlt", Variant(int32_t{1}), {}, failure::kNoSuchMember},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.member) + " " + std::to_string(static_cast<int>(f.wert.Type())));
        Modell m;
        ObjektFeld feld(&m);
        const QVariant vorher = m.property(f.member);
        EXPECT_EQ(Fehlernummer([&] { feld.Put(f.member, f.wert); }), f.fehler);
        const QVariant nachher = m.property(f.member);
        if (f.fehler == 0) {
            EXPECT_EQ(nachher.metaType(), f.erwartet.metaType());
            EXPECT_EQ(nachher, f.erwartet);
        } else {
            EXPECT_EQ(nachher, vorher);
        }
    }
}

TEST(ObjektFeld, MitgliederWerdenOhneRuecksichtAufGrossschreibungGefunden) {
    Modell m;
    m.lang = 5;
    m.setProperty("Zusatz", 3.0);
    ObjektFeld feld(&m);
    EXPECT_EQ(feld.Get("LANG"), Variant(int32_t{5}));
    feld.Put("Lang", Variant(int32_t{6}));
    EXPECT_EQ(m.lang, 6);
    // A dynamic property the host has set is a member too; one it has not set is none.
    EXPECT_EQ(feld.Get("zusatz"), Variant(3.0));
    EXPECT_EQ(Fehlernummer([&] { feld.Get("Value"); }), failure::kNoSuchMember);
    EXPECT_EQ(Fehlernummer([&] { feld.Put("Value", Variant(int32_t{1})); }),
              failure::kNoSuchMember);
    EXPECT_FALSE(m.property("Value").isValid());
}

TEST(ObjektFeld, EinGeloeschtesObjektIstNichtGesetzt) {
    auto m = std::make_unique<Modell>();
    ObjektFeld feld(m.get());
    m.reset();
    EXPECT_EQ(feld.Objekt(), nullptr);
    EXPECT_EQ(Fehlernummer([&] { feld.Get("lang"); }), failure::kObjectNotSet);
    EXPECT_EQ(Fehlernummer([&] { feld.Put("lang", Variant(int32_t{1})); }), failure::kObjectNotSet);
    EXPECT_EQ(feld.TypeName(), "");
}

TEST(ObjektFeld, TypnameAusDerEigenschaftOderDerKlasse) {
    FeldI4 ohne;
    EXPECT_EQ(ObjektFeld(&ohne).TypeName(), "kelvo::test::FeldI4");
    FeldI4 mit;
    mit.setProperty("typeName", QStringLiteral("KTRVARIN"));
    EXPECT_EQ(ObjektFeld(&mit).TypeName(), "KTRVARIN");
}

// Floating limits reach the keypad as text with a point, the way it reads limits.
TEST(ObjektFeld, FliesskommaGrenzenAlsTextMitPunkt) {
    FeldR8 f;
    f.limitMin = -0.5;
    f.limitMax = QVariant::fromValue(99.99F);
    ObjektFeld feld(&f);
    EXPECT_EQ(feld.Get("LimitMin"), Variant("-0.5"));
    EXPECT_EQ(feld.Get("LimitMax"), Variant("99.99"));
    f.limitMax = 100;
    EXPECT_EQ(feld.Get("LimitMax"), Variant(int32_t{100}));
}

// The keypad on the in-memory back end, bound to QObjects through the adapter; its separator is
// the comma.
class ObjektFeldImTastenfeld : public Prueffeld {
  protected:
    std::shared_ptr<std::vector<std::string>> Oeffne(FeldBasis& f, QVariant value, int decPoint,
                                                     QVariant min, QVariant max) {
        f.setProperty("value", value);
        f.decPoint = decPoint;
        f.limitMin = min;
        f.limitMax = max;
        Erzeuge();
        auto ereignisse = Mithoeren(*maske);
        maske->SetVariable(std::make_shared<ObjektFeld>(&f));
        maske->SetStartNachVorgang(true);
        fenster->Show();
        return ereignisse;
    }
};

TEST_F(ObjektFeldImTastenfeld, Ganzzahl32MitZweiNachkommastellenHaelt12700) {
    FeldI4 f;
    const auto ereignisse = Oeffne(f, 0, 2, 0, 999);
    Tippe("127");
    Druecke("ok");
    EXPECT_EQ(f.value, 12700);
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(f.backColor, kGrau);
    EXPECT_EQ(f.foreColor, QColor(0, 128, 0));
}

TEST_F(ObjektFeldImTastenfeld, Ganzzahl16BekommtDasRoheWort) {
    FeldI2 f;
    Oeffne(f, QVariant::fromValue<qint16>(0), 1, 0, 6000);
    Tippe("4000");
    Druecke("ok");
    EXPECT_EQ(f.value, -25536);
    EXPECT_EQ(f.property("value").metaType(), QMetaType::fromType<qint16>());
}

TEST_F(ObjektFeldImTastenfeld, DoppeltBleibtDoppeltUndGrenzenBehaltenIhreNachkommastellen) {
    FeldR8 f;
    const auto ereignisse = Oeffne(f, 1.25, 2, 0.5, 99.99);
    Tippe("99,5");
    Druecke("ok");
    EXPECT_DOUBLE_EQ(f.value, 99.5);
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
}

TEST_F(ObjektFeldImTastenfeld, EinFeldDasWaehrendDerEingabeVerschwindetBeendetNichts) {
    auto f = std::make_unique<FeldI4>();
    const auto ereignisse = Oeffne(*f, 5, 0, 0, 99);
    f.reset();
    Tippe("7");
    Druecke("ok");
    EXPECT_FALSE(Host().berichte.empty());
    EXPECT_EQ(ereignisse->back(), "Fertig:frei");
}

}  // namespace
}  // namespace kelvo::test
