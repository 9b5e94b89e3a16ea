#include <gtest/gtest.h>

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <random>
#include <utility>
#include <vector>

#include "Flicken.h"

namespace kelvo::test {
namespace {

using quick::Flicken;

// An item shown through Flicken whose picture is a model image: each change paints a rectangle
// of the model in a colour and tells Flicken of it, painted at once or left to the frame.
class Modellbild : public QQuickItem {
  public:
    explicit Modellbild(QQuickItem* parent) : QQuickItem(parent) {
        setFlag(ItemHasContents);
        setSize(QSizeF(modell.size()));
        modell.fill(Qt::white);
    }

    void Aendere(const QRect& rect, QColor farbe, bool vorher) {
        QPainter(&modell).fillRect(rect, farbe);
        geaendert.push_back({rect, vorher ? Flicken::Male(rect, 1, Maler()) : QImage()});
        update();
    }

    Flicken::Maler Maler() const {
        return [this](QPainter& painter, const QRect& rect) {
            painter.drawImage(rect.topLeft(), modell, rect);
        };
    }

    QSGNode* updatePaintNode(QSGNode* alt, UpdatePaintNodeData*) override {
        auto* knoten = alt ? static_cast<Flicken*>(alt) : new Flicken;
        knoten->Erneuere(*window(), size().toSize(), 1, std::exchange(geaendert, {}), Maler());
        kinder = knoten->childCount();
        return knoten;
    }

    QImage modell{QSize(120, 90), QImage::Format_RGB32};
    std::vector<Flicken::Stueck> geaendert;
    int kinder = 0;
};

// The item lies away from the window's corner, as a keypad beside a screen's fields does: a
// patch must show where the item is, not where the window begins.
class FlickenPrueffeld : public ::testing::Test {
  protected:
    static constexpr QPoint kOrt{37, 23};

    void SetUp() override {
        fenster.resize(200, 150);
        bild->setPosition(kOrt);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    // What the window shows, against the model, after the frame that takes the changes.
    void ZeigtDasModell() {
        const QImage gezeigt = fenster.grabWindow()
                                   .convertToFormat(QImage::Format_RGB32)
                                   .copy(QRect(kOrt, bild->modell.size()));
        ASSERT_EQ(gezeigt.size(), bild->modell.size());
        EXPECT_TRUE(gezeigt == bild->modell);
    }

    QQuickWindow fenster;
    Modellbild* bild = new Modellbild(fenster.contentItem());
};

TEST_F(FlickenPrueffeld, EineTasteImmerWiederGedruecktBehaeltIhrenEinenFlicken) {
    ZeigtDasModell();
    for (int i = 0; i < 3 * static_cast<int>(Flicken::kMostPatches); ++i) {
        bild->Aendere(QRect(10, 40, 30, 20), i % 2 ? Qt::darkGray : Qt::lightGray, i % 3 == 0);
        bild->Aendere(QRect(5, 5, 100, 15), QColor::fromRgb(0x102030 * i), false);
        ZeigtDasModell();
        // The whole picture and one patch for each of the two rectangles.
        EXPECT_EQ(bild->kinder, 3);
    }
}

// Changes at random, several to a frame, overlapping, partly outside the item, sometimes all of
// it, painted at once or by the frame: the window shows the model after every frame, and the
// patches never pile up.
TEST_F(FlickenPrueffeld, ZufaelligeAenderungenZeigenStetsDasGanzeBild) {
    std::mt19937 zufall(19);
    auto wuerfel = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    for (int bildnummer = 0; bildnummer < 150; ++bildnummer) {
        for (int n = wuerfel(1, 4); n > 0; --n) {
            const QRect rect = wuerfel(0, 40) == 0 ? QRect(0, 0, 120, 90)
                                                   : QRect(wuerfel(-10, 115), wuerfel(-10, 85),
                                                           wuerfel(1, 60), wuerfel(1, 50));
            bild->Aendere(rect, QColor::fromRgb(static_cast<QRgb>(zufall())), wuerfel(0, 1) == 1);
        }
        ZeigtDasModell();
        EXPECT_LE(bild->kinder, static_cast<int>(Flicken::kMostPatches) + 1);
    }
}

TEST_F(FlickenPrueffeld, EinNeuerFlickenUeberDeckt) {
    ZeigtDasModell();
    bild->Aendere(QRect(10, 10, 20, 20), Qt::red, true);
    bild->Aendere(QRect(20, 20, 20, 20), Qt::blue, false);
    ZeigtDasModell();
    // A patch over both: they go.
    bild->Aendere(QRect(0, 0, 60, 60), Qt::green, false);
    bild->Aendere(QRect(25, 25, 5, 5), Qt::black, true);
    ZeigtDasModell();
    EXPECT_EQ(bild->kinder, 3);
}

}  // namespace
}  // namespace kelvo::test
