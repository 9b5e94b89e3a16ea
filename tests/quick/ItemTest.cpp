#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kelvo::test
