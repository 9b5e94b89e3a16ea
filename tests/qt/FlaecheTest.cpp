#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <memory>

#include "QtPrueffeld.h"
#include "common/Layout.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using Flaeche = QtPrueffeld;

constexpr QRgb kWeiss = 0xFFFFFFFF;
constexpr QRgb kSchatten = 0xFF808080;

QRgb Punkt(KelvoEingabemaskeQt& maske, int x, int y) {
    return maske.grab().toImage().pixel(x, y);
}

TEST_F(Flaeche, TwipsProPixelSind1440DurchDieDpiDesBildschirms) {
    Erzeuge();
    const qreal dpi = maske->screen()->logicalDotsPerInchX();

    EXPECT_FLOAT_EQ(Pruefzugang::Von(maske->maske()).Platform().Screen().TwipsPerPixelX(),
                    1440 / dpi);
}

TEST_F(Flaeche, DieKinderStehenWieImEntwurfUndDasErsteVorDenAnderen) {
    Erzeuge(1280);
    const float twip = Pruefzugang::Von(maske->maske()).Platform().Screen().TwipsPerPixelX();
    for (const ChildDesign& d : Entwurf()) {
        if (d.kind == ChildKind::Timer) {
            continue;
        }
        const std::string name = d.index >= 0 ? d.name + std::to_string(d.index) : d.name;
        const auto* kind = maske->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(kind, nullptr) << name;
        if (name == "Eingabe") {
            continue;  // creation centres it on the keypad
        }
        EXPECT_EQ(kind->geometry(), QRect(qRound(d.left / twip), qRound(d.top / twip),
                                          qRound(d.width / twip), qRound(d.height / twip)))
            << name;
    }
    parameter.insert_or_assign("parameter<.fph_vor>", Variant("True"));
    parameter.insert_or_assign("Ch1.T_zyk_linie<.mw_keineeing>", Variant("True"));
    Erzeuge(1280);
    Oeffne(Variant(int32_t{1}), Variant(int16_t{0}), Variant(0), Variant(9));
    const auto& eingabe = Etikett("Eingabe");
    EXPECT_EQ(maske->childAt(eingabe.geometry().center()), &eingabe);
}

TEST_F(Flaeche, RahmenZeichnetAufDieFlaecheUndEineGroessenaenderungRaeumtAuf) {
    Erzeuge(1280);
    Oeffne(Variant(int32_t{1}), Variant(int16_t{0}), Variant(0), Variant(9));
    const QRgb grund = Punkt(*maske, 94, 80);
    ASSERT_NE(grund, kWeiss);

    // A frame in the gap between the first two columns of keys.
    Variant x1(1320);
    Variant y1(1200);
    Variant x2(1500);
    int16_t y2 = 2400;
    maske->rahmen(x1, y1, x2, y2);
    EXPECT_EQ(Punkt(*maske, 94, 80), kWeiss);
    EXPECT_EQ(Punkt(*maske, 94, 159), kSchatten);

    const QSize groesse = maske->size();
    maske->resize(groesse + QSize(40, 40));
    EXPECT_EQ(maske->size(), groesse);
    EXPECT_EQ(maske->sizeHint(), groesse);
    EXPECT_EQ(Punkt(*maske, 94, 80), grund);
    EXPECT_EQ(Punkt(*maske, groesse.width() - 1, groesse.height() - 1), kSchatten);
}

TEST_F(Flaeche, EinFingerTipptWieDieMaus) {
    Erzeuge();
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());
    const QPoint taste = Knopf("Taste4").geometry().center();

    QTest::touchEvent(maske, bildschirm.get()).press(0, taste);
    QTest::touchEvent(maske, bildschirm.get()).release(0, taste);

    EXPECT_TRUE(Warte([&] { return Anzeige() == "4"; }));
}

}  // namespace
}  // namespace kelvo::test
