#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Aktivierung.h"
#include "KelvoEingabemaskeQuick.h"
#include "QuickMessageBox.h"
#include "common/MGlobal.h"

namespace kelvo::test {
namespace {

// What the operator saw on one message box before closing it.
struct Gesehen {
    QString text;
    bool modal = false;
    QWindow* ueber = nullptr;
};

QQuickWindow* OffeneMeldung() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->objectName() == "kelvoMeldung" && w->isVisible()) {
            return qobject_cast<QQuickWindow*>(w);
        }
    }
    return nullptr;
}

void KlickeOk(QQuickWindow& box) {
    auto* ok = box.findChild<QQuickItem*>("ok");
    const QPointF mitte = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
    QTest::mouseClick(&box, Qt::LeftButton, {}, mitte.toPoint());
}

// The operator at the screen: looks now and then from inside the box's own loop, and closes each
// box with `schliessen` once it is on the screen, noting what it showed. Looking never waits, so
// every box a Show waits for is closed from that Show's loop. A box that has not come to the
// screen within the bound fails the case and is closed all the same: Show would wait for good.
class Bediener {
  public:
    explicit Bediener(std::function<void(QQuickWindow&)> schliessen)
        : schliessen_(std::move(schliessen)) {
        QObject::connect(&takt_, &QTimer::timeout, [this] { Schaue(); });
        takt_.start(10);
    }

    std::vector<Gesehen> gesehen;

  private:
    static constexpr int kBisAufDemSchirmMs = 5000;

    void Schaue() {
        QQuickWindow* box = OffeneMeldung();
        if (!box) {
            return;
        }
        if (box != zuletzt_) {
            zuletzt_ = box;
            seit_.start();
        }
        if (!box->isExposed()) {
            if (seit_.elapsed() > kBisAufDemSchirmMs) {
                ADD_FAILURE() << "the message box did not come to the screen";
                box->close();
            }
            return;
        }
        gesehen.push_back({box->findChild<QQuickItem*>("text")->property("text").toString(),
                           box->modality() == Qt::ApplicationModal, box->transientParent()});
        schliessen_(*box);
    }

    std::function<void(QQuickWindow&)> schliessen_;
    QTimer takt_;
    QPointer<QQuickWindow> zuletzt_;
    QElapsedTimer seit_;
};

// A QML window with one item, the keypad's place, as a screen holds it.
class MeldungPrueffeld : public ::testing::Test {
  protected:
    void SetUp() override {
        MGlobalZuruecksetzen();
        fenster = Fenster("Item { objectName: 'platz'; anchors.fill: parent }");
        ASSERT_TRUE(fenster);
        platz = fenster->findChild<QQuickItem*>("platz");
        ASSERT_TRUE(platz);
    }

    void TearDown() override { MGlobalZuruecksetzen(); }

    std::unique_ptr<QQuickWindow> Fenster(const QByteArray& inhalt) {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Kelvo.Eingabemaske\n"
            "Window { width: 640; height: 480; visible: true\n" +
                inhalt + " }",
            QUrl());
        std::unique_ptr<QQuickWindow> neu(qobject_cast<QQuickWindow*>(component.create()));
        EXPECT_TRUE(neu) << component.errorString().toStdString();
        return neu;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> fenster;
    QQuickItem* platz = nullptr;
};

TEST_F(MeldungPrueffeld, KehrtErstZurueckWennDerBedienerOkTippt) {
    Bediener bediener(KlickeOk);
    quick::QuickMessageBox(*platz).Show("Picture '/hmi/Standard/OK_1024.gif' can not be loaded !");
    ASSERT_EQ(bediener.gesehen.size(), 1U);
    EXPECT_EQ(bediener.gesehen[0].text, "Picture '/hmi/Standard/OK_1024.gif' can not be loaded !");
    EXPECT_TRUE(bediener.gesehen[0].modal);
    EXPECT_EQ(bediener.gesehen[0].ueber, fenster.get());
    EXPECT_EQ(OffeneMeldung(), nullptr);
}

TEST_F(MeldungPrueffeld, EnterUndEscapeSchliessenWieOk) {
    // Keys reach the box's active focus item, which only an active window has.
    if (!FensterWerdenAktiv()) {
        GTEST_SKIP() << "no window becomes active: the compositor has no keyboard";
    }
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(taste);
        Bediener bediener([taste](QQuickWindow& box) { QTest::keyClick(&box, taste); });
        quick::QuickMessageBox(*platz).Show("text");
        EXPECT_EQ(bediener.gesehen.size(), 1U);
        EXPECT_EQ(OffeneMeldung(), nullptr);
    }
}

// The host may end the item, or its whole window, while the operator reads the box.
TEST_F(MeldungPrueffeld, DasItemDarfWaehrendDerMeldungGehen) {
    quick::QuickMessageBox box(*platz);
    Bediener bediener([this](QQuickWindow& offen) {
        fenster.reset();
        KlickeOk(offen);
    });
    box.Show("text");
    EXPECT_EQ(bediener.gesehen.size(), 1U);
    EXPECT_EQ(OffeneMeldung(), nullptr);
}

TEST_F(MeldungPrueffeld, OhneEngineUndOhneFensterGibtEsDieMeldungAuchOhneQApplication) {
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    QQuickItem ohne;
    Bediener bediener(KlickeOk);
    quick::QuickMessageBox(ohne).Show("text");
    ASSERT_EQ(bediener.gesehen.size(), 1U);
    EXPECT_EQ(bediener.gesehen[0].ueber, nullptr);
}

// A screen whose pictures are missing: each one is told in a box of its own over the screen, and
// once the operator has closed them all the keypad stands ready, its keys without pictures.
TEST_F(MeldungPrueffeld, EinScreenOhneBilderMeldetJedesUndDasKeypadStehtDanach) {
    const std::string ohne =
        (std::filesystem::temp_directory_path() / "kelvo-keine-bilder").string();
    Bediener bediener(KlickeOk);
    const auto screen =
        Fenster("Component.onCompleted: Dienste.bilder = '" + QByteArray::fromStdString(ohne) +
                "'\nEingabemaske { objectName: 'keypad' }");
    ASSERT_TRUE(screen);
    auto* keypad = qobject_cast<KelvoEingabemaskeQuick*>(screen->findChild<QQuickItem*>("keypad"));
    ASSERT_TRUE(keypad);
    EXPECT_TRUE(QTest::qWaitFor([keypad] { return keypad->implicitWidth() > 0; }));
    ASSERT_EQ(bediener.gesehen.size(), 3U);
    for (const Gesehen& box : bediener.gesehen) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_TRUE(box.text.startsWith(QString::fromStdString("Picture '" + ohne + "/Standard/")));
        EXPECT_TRUE(box.text.endsWith("' can not be loaded !"));
        EXPECT_TRUE(box.modal);
        EXPECT_EQ(box.ueber, screen.get());
    }
    EXPECT_EQ(OffeneMeldung(), nullptr);
    EXPECT_FALSE(keypad->taste("TasteOk").isEmpty());
}

}  // namespace
}  // namespace kelvo::test
