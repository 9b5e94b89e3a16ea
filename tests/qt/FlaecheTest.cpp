#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTouchEvent>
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

// Counts the paint events of a widget and the region they painted.
class Malzaehler : public QObject {
  public:
    explicit Malzaehler(QWidget& w) { w.installEventFilter(this); }
    int malen = 0;
    QRegion gemalt;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++malen;
            gemalt += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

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
        const std::string name = ChildName(d);
        const auto& kind = Fenster().Named<painted::PaintedItem>(name);
        if (name == "Eingabe") {
            continue;  // creation centres it on the keypad
        }
        EXPECT_EQ(qt::ToQRect(kind.Place()), QRect(qRound(d.left / twip), qRound(d.top / twip),
                                                   qRound(d.width / twip), qRound(d.height / twip)))
            << name;
    }
    parameter.insert_or_assign("parameter<.fph_vor>", Variant("True"));
    parameter.insert_or_assign("Ch1.T_zyk_linie<.mw_keineeing>", Variant("True"));
    Erzeuge(1280);
    Oeffne(Variant(int32_t{1}), Variant(int16_t{0}), Variant(0), Variant(9));
    EXPECT_EQ(Fenster().FrontAt(qt::FromQPoint(Mitte("Eingabe"))).get(), &Bildfeld("Eingabe"));
}

// The core scales the design's twips and the back end rounds them to pixels once: ESC, 1120
// twips wide in the design, is 0.8 * 1120 / 15 = 59.7, so 59 pixels and 885 twips at 1024.
TEST_F(Flaeche, BeiTausendvierundzwanzigStehtJedesKindWoDerKernEsHinsetzt) {
    Erzeuge(1024);
    ASSERT_EQ(Pruefzugang::Von(maske->maske()).Platform().Screen().TwipsPerPixelX(), 15);

    EXPECT_EQ(Knopf("ESC").Width(), 885);
    EXPECT_EQ(qt::ToQRect(Knopf("ESC").Place()).width(), 59);
    EXPECT_EQ(Etikett("Warnung").Left(), 195);
    EXPECT_EQ(qt::ToQRect(Etikett("Warnung").Place()).left(), 13);
    EXPECT_EQ(qt::ToQRect(Knopf("Taste2").Place()), QRect(82, 126, 60, 56));
    for (const auto& kind : Fenster().Items()) {
        const auto* c = dynamic_cast<const Control*>(kind.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(qt::ToQRect(kind->Place()),
                  QRect(qRound(c->Left() / 15), qRound(c->Top() / 15), qRound(c->Width() / 15),
                        qRound(c->Height() / 15)))
            << kind->Name();
    }
    EXPECT_EQ(maske->size(), QSize(220, 466));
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

// A host that makes the keypad huge gets it back at its own size; the frame stays where it was.
TEST_F(Flaeche, EineRiesigeGroesseKommtZurueckAufDieDerMaske) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{1}), Variant(int16_t{0}), Variant(0), Variant(9));
    const QImage vorher = maske->grab().toImage();
    for (const QSize riesig : {QSize(8000, 8000), QSize(100000, 100000)}) {
        maske->resize(riesig);
        EXPECT_EQ(maske->size(), QSize(220, 466));
        EXPECT_EQ(maske->grab().toImage(), vorher);
    }
}

// Drawing the same frame again and again keeps one frame.
TEST_F(Flaeche, DerselbeRahmenImmerWiederBleibtEinRahmen) {
    Erzeuge(1024);
    for (int i = 0; i < 3 * static_cast<int>(painted::PaintedSurface::kMostCommands); ++i) {
        Variant x1(0);
        Variant y1(0);
        Variant x2(3300);
        int16_t y2 = 6990;
        maske->rahmen(x1, y1, x2, y2);
    }
    EXPECT_EQ(Punkt(*maske, 0, 0), kWeiss);
    EXPECT_EQ(Punkt(*maske, 219, 465), kSchatten);
}

TEST_F(Flaeche, EinFingerTipptWieDieMaus) {
    Erzeuge();
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());
    const QPoint taste = Mitte("Taste4");

    QTest::touchEvent(maske, bildschirm.get()).press(0, taste);
    EXPECT_TRUE(Knopf("Taste4").Down());
    QTest::touchEvent(maske, bildschirm.get()).release(0, taste);

    EXPECT_TRUE(Warte([&] { return Anzeige() == "4"; }));
    EXPECT_FALSE(Knopf("Taste4").Down());
}

// One finger at a time: the second one, down while the first is, types nothing, and the first
// one's key still gets its release.
TEST_F(Flaeche, EinZweiterFingerWirdUebergangen) {
    Erzeuge();
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());

    QTest::touchEvent(maske, bildschirm.get()).press(0, Mitte("Taste4"));
    QTest::touchEvent(maske, bildschirm.get()).stationary(0).press(1, Mitte("Taste5"));
    QTest::touchEvent(maske, bildschirm.get()).stationary(0).release(1, Mitte("Taste5"));
    QTest::touchEvent(maske, bildschirm.get()).press(1, Mitte("Taste6"));
    QTest::touchEvent(maske, bildschirm.get())
        .release(0, Mitte("Taste4"))
        .release(1, Mitte("Taste6"));

    EXPECT_EQ(Anzeige(), "4");
    for (const char* taste : {"Taste4", "Taste5", "Taste6"}) {
        EXPECT_FALSE(Knopf(taste).Down()) << taste;
    }
}

// A touch taken away (Qt's cancel, which names no finger) lets go of the held key without its
// click, and the next finger owns the keypad.
TEST_F(Flaeche, EinAbgebrochenerFingerLaesstDieTasteOhneKlickLos) {
    Erzeuge();
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());

    QTest::touchEvent(maske, bildschirm.get()).press(0, Mitte("TasteOk"));
    ASSERT_TRUE(Knopf("TasteOk").Down());
    QTouchEvent abbruch(QEvent::TouchCancel, bildschirm.get());
    QCoreApplication::sendEvent(maske, &abbruch);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Knopf("TasteOk").Down());
    EXPECT_TRUE(signale.empty());
    EXPECT_TRUE(maske->start());

    QTest::touchEvent(maske, bildschirm.get()).press(1, Mitte("Taste5"));
    QTest::touchEvent(maske, bildschirm.get()).release(1, Mitte("Taste5"));
    EXPECT_TRUE(Warte([&] { return Anzeige() == "5"; })) << Anzeige().toStdString();
}

// A touch cancel ends fingers only: the key the mouse holds stays down and gets its click.
TEST_F(Flaeche, EinTouchAbbruchLaesstDieMausHalten) {
    Erzeuge();
    const auto feld = Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());
    Tippe("Taste5");

    Halte("TasteOk");
    QTouchEvent abbruch(QEvent::TouchCancel, bildschirm.get());
    QCoreApplication::sendEvent(maske, &abbruch);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Knopf("TasteOk").Down());
    Lasse("TasteOk");

    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{5}));
    EXPECT_FALSE(signale.empty());
}

// The key that got the press gets the release wherever it comes, and the click only over it:
// OK released beside itself commits nothing.
TEST_F(Flaeche, OkNebenDerTasteLosgelassenKlicktNicht) {
    Erzeuge();
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(999));

    Halte("TasteOk");
    EXPECT_TRUE(Knopf("TasteOk").Down());
    Gleite("TasteOk", QPoint(-5, -5));
    EXPECT_FALSE(Knopf("TasteOk").Down());
    QTest::mouseRelease(maske, Qt::LeftButton, {}, Mitte("Taste8"));

    EXPECT_TRUE(signale.empty());
    EXPECT_TRUE(maske->start());
    EXPECT_EQ(Anzeige(), "5");
}

// A touch asks for the key's place and the display's to be painted, and they are painted once,
// at the next frame.
TEST_F(Flaeche, EinTippMaltEinmalUndNurWasSichAenderte) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    QCoreApplication::processEvents();
    Malzaehler zaehler(*maske);

    QTest::mouseClick(maske, Qt::LeftButton, {}, Mitte("Taste7"));
    EXPECT_EQ(zaehler.malen, 0);
    EXPECT_TRUE(Warte([&] { return zaehler.malen > 0; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(zaehler.malen, 1);
    EXPECT_TRUE(zaehler.gemalt.contains(qt::ToQRect(Knopf("Taste7").Place())));
    EXPECT_TRUE(zaehler.gemalt.contains(qt::ToQRect(Etikett("Ausgabe").Place())));
    EXPECT_FALSE(zaehler.gemalt.contains(Mitte("Taste3")));
}

}  // namespace
}  // namespace kelvo::test
