#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <QTouchEvent>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "KelvoEingabemaskeQuick.h"
#include "ObjektFeld.h"
#include "common/Dienste.h"
#include "common/MGlobal.h"
#include "dienste/TabellenParameterDienst.h"
#include "dienste/VerzeichnisPfadDienst.h"

namespace kelvo::test {
namespace {

// The item made from C++, in a window of its own, with the keypad's pictures where the test puts
// them: in the sources, or nowhere. Each case starts as a fresh user-interface thread would: the
// thread keeps the path service it made first, so without that the pictures a case registers
// would not be the ones its keypad reads when the cases run in one process. The parameters stay
// registered across cases, so each case starts with none: no entry locked.
class ItemPrueffeld : public ::testing::Test {
  protected:
    void SetUp() override {
        RegistriereParameterDienst([] {
            return std::make_shared<TabellenParameterDienst>(TabellenParameterDienst::Tabelle{});
        });
        MGlobalZuruecksetzen();
    }
    void TearDown() override { MGlobalZuruecksetzen(); }

    void Bilder(std::filesystem::path verzeichnis) {
        RegistrierePfadDienst(
            [verzeichnis] { return std::make_shared<VerzeichnisPfadDienst>(verzeichnis); });
    }

    // A field of the host's own, a plain QObject with the adapter's properties: whole numbers
    // from 0 to 9.
    static void Feld(QObject& feld, int wert) {
        feld.setProperty("value", wert);
        feld.setProperty("decPoint", 0);
        feld.setProperty("limitMin", 0);
        feld.setProperty("limitMax", 9);
    }

    QQuickWindow fenster;
};

// A box that returns at once and notes what it was to show, so that a missing picture fails the
// case instead of waiting for an operator.
class MerktMeldungen : public MessageBox {
  public:
    void Show(const std::string& text) override { gezeigt.push_back(text); }
    std::vector<std::string> gezeigt;
};

// A box that the operator never closes: the host ends the item while it is open.
class EndetDasItem : public MerktMeldungen {
  public:
    void Show(const std::string& text) override {
        MerktMeldungen::Show(text);
        delete item.data();
    }
    QPointer<KelvoEingabemaskeQuick> item;
};

TEST_F(ItemPrueffeld, DasItemDarfGehenWaehrendSeinKeypadEinenFehlerMeldet) {
    Bilder(std::filesystem::temp_directory_path() / "kelvo-keine-bilder");
    auto* item = new KelvoEingabemaskeQuick(fenster.contentItem());
    const auto box = std::make_shared<EndetDasItem>();
    box->item = item;
    item->setMessageBox(box);
    fenster.show();
    item->setStart(true);
    // The keypad finishes its making first: the other two pictures are missing as well.
    EXPECT_EQ(box->gezeigt.size(), 3U);
    EXPECT_TRUE(box->item.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ItemPrueffeld, EinCppHostBindetEinQObjectUndOeffnet) {
    Bilder(KELVO_ASSETS_DIR);
    KelvoEingabemaskeQuick item(fenster.contentItem());
    const auto box = std::make_shared<MerktMeldungen>();
    item.setMessageBox(box);
    QObject feld;
    Feld(feld, 5);
    fenster.show();
    item.setVariable(&feld);
    item.setStart(true);
    EXPECT_TRUE(box->gezeigt.empty()) << box->gezeigt.front();
    EXPECT_TRUE(item.start());
    EXPECT_EQ(item.variable(), &feld);
    EXPECT_GT(item.implicitWidth(), 0);
    EXPECT_EQ(item.width(), item.implicitWidth());
    EXPECT_FALSE(item.taste("TasteOk").isEmpty());
    EXPECT_TRUE(item.taste("keine").isEmpty());
    item.setStart(false);
    EXPECT_EQ(item.variable(), nullptr);
}

// A locked entry leaves only ESC usable: its OK key shows its picture greyed, with no green left,
// on Qt Quick alone as on a Widgets screen, where Qt's style greys it.
TEST_F(ItemPrueffeld, DerOkKnopfZeigtSeinBildGrauWennErGesperrtIst) {
    Bilder(KELVO_ASSETS_DIR);
    fenster.resize(400, 700);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    for (const bool gesperrt : {false, true}) {
        SCOPED_TRACE(gesperrt ? "locked" : "open");
        const Variant sperre(gesperrt ? "True" : "False");
        RegistriereParameterDienst([sperre] {
            return std::make_shared<TabellenParameterDienst>(TabellenParameterDienst::Tabelle{
                {"parameter<.fph_vor>", sperre}, {"Ch1.T_zyk_linie<.mw_keineeing>", sperre}});
        });
        MGlobalZuruecksetzen();
        KelvoEingabemaskeQuick item(fenster.contentItem());
        QObject feld;
        Feld(feld, 5);
        item.setVariable(&feld);
        item.setStart(true);
        const QRect ok = item.taste("TasteOk").toRect();
        ASSERT_FALSE(ok.isEmpty());
        const QImage bild = fenster.grabWindow().copy(ok);
        int gruen = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                gruen += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            }
        }
        if (gesperrt) {
            EXPECT_EQ(gruen, 0);
        } else {
            EXPECT_GT(gruen, 100);
        }
    }
}

// A touch taken away, which Qt tells without naming a finger, lets go of the key the finger held,
// without its click, and the next finger owns the keypad. It never ends the mouse's hold.
TEST_F(ItemPrueffeld, EinTouchAbbruchEndetDenFingerUndNieDieMaus) {
    Bilder(KELVO_ASSETS_DIR);
    fenster.resize(400, 700);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const std::unique_ptr<QPointingDevice> bildschirm(QTest::createTouchDevice());
    const auto abbrechen = [&] {
        QTouchEvent abbruch(QEvent::TouchCancel, bildschirm.get());
        QCoreApplication::sendEvent(&fenster, &abbruch);
        QCoreApplication::processEvents();
    };
    for (const bool maus : {false, true}) {
        SCOPED_TRACE(maus ? "mouse" : "finger");
        KelvoEingabemaskeQuick item(fenster.contentItem());
        item.setMessageBox(std::make_shared<MerktMeldungen>());
        QObject feld;
        Feld(feld, 0);
        item.setVariable(&feld);
        item.setStart(true);
        const QPoint ok = item.taste("TasteOk").center().toPoint();
        const QPoint fuenf = item.taste("Taste5").center().toPoint();
        const auto geschrieben = [&] {
            return QTest::qWaitFor([&] { return feld.property("value").toInt() == 5; });
        };
        if (maus) {
            QTest::mouseClick(&fenster, Qt::LeftButton, {}, fuenf);
            QTest::mousePress(&fenster, Qt::LeftButton, {}, ok);
            abbrechen();
            QTest::mouseRelease(&fenster, Qt::LeftButton, {}, ok);
            EXPECT_TRUE(geschrieben());
            continue;
        }
        QTest::touchEvent(&fenster, bildschirm.get()).press(0, ok);
        QCoreApplication::processEvents();
        abbrechen();
        EXPECT_EQ(feld.property("value").toInt(), 0);
        for (const QPoint taste : {fuenf, ok}) {
            QTest::touchEvent(&fenster, bildschirm.get()).press(1, taste);
            QTest::touchEvent(&fenster, bildschirm.get()).release(1, taste);
        }
        EXPECT_TRUE(geschrieben());
    }
}

}  // namespace
}  // namespace kelvo::test
