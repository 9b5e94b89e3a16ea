#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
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
// would not be the ones its keypad reads when the cases run in one process.
class ItemPrueffeld : public ::testing::Test {
  protected:
    void SetUp() override { MGlobalZuruecksetzen(); }
    void TearDown() override { MGlobalZuruecksetzen(); }

    void Bilder(std::filesystem::path verzeichnis) {
        RegistrierePfadDienst(
            [verzeichnis] { return std::make_shared<VerzeichnisPfadDienst>(verzeichnis); });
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
    feld.setProperty("value", 5);
    feld.setProperty("decPoint", 0);
    feld.setProperty("limitMin", 0);
    feld.setProperty("limitMax", 9);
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
        feld.setProperty("value", 5);
        feld.setProperty("decPoint", 0);
        feld.setProperty("limitMin", 0);
        feld.setProperty("limitMax", 9);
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

}  // namespace
}  // namespace kelvo::test
