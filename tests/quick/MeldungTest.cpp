#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Aktivierung.h"
#include "QuickMessageBox.h"

namespace kelvo::test {
namespace {

// A QML window with one item, the keypad's place, as a screen holds it.
class MeldungPrueffeld : public ::testing::Test {
  protected:
    void SetUp() override {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nWindow { width: 400; height: 300; visible: true\n"
            "Item { objectName: 'platz'; anchors.fill: parent } }",
            QUrl());
        fenster.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(fenster) << component.errorString().toStdString();
        platz = fenster->findChild<QQuickItem*>("platz");
        ASSERT_TRUE(platz);
    }

    // Waits for the box from inside its own loop, notes what it shows and lets `schliessen`
    // close it as the operator would.
    void WennOffen(std::function<void(QQuickWindow&)> schliessen) {
        QTimer::singleShot(0, [this, schliessen] {
            QQuickWindow* box = nullptr;
            if (!QTest::qWaitFor([&] { return (box = Offen()) != nullptr; })) {
                return;
            }
            if (!QTest::qWaitForWindowExposed(box)) {
                return;
            }
            gesehen = box->findChild<QQuickItem*>("text")->property("text").toString();
            modal = box->modality() == Qt::ApplicationModal;
            ueber = box->transientParent();
            offenBisHier = true;
            schliessen(*box);
        });
    }

    static QQuickWindow* Offen() {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->objectName() == "kelvoMeldung" && w->isVisible()) {
                return qobject_cast<QQuickWindow*>(w);
            }
        }
        return nullptr;
    }

    static void KlickeOk(QQuickWindow& box) {
        auto* ok = box.findChild<QQuickItem*>("ok");
        const QPointF mitte = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
        QTest::mouseClick(&box, Qt::LeftButton, {}, mitte.toPoint());
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> fenster;
    QQuickItem* platz = nullptr;
    QString gesehen;
    bool modal = false;
    QWindow* ueber = nullptr;
    bool offenBisHier = false;
};

TEST_F(MeldungPrueffeld, KehrtErstZurueckWennDerBedienerOkTippt) {
    WennOffen(KlickeOk);
    quick::QuickMessageBox(*platz).Show("Picture '/hmi/Standard/OK_1024.gif' can not be loaded !");
    EXPECT_TRUE(offenBisHier);
    EXPECT_EQ(gesehen, "Picture '/hmi/Standard/OK_1024.gif' can not be loaded !");
    EXPECT_TRUE(modal);
    EXPECT_EQ(ueber, fenster.get());
    EXPECT_EQ(Offen(), nullptr);
}

TEST_F(MeldungPrueffeld, EnterUndEscapeSchliessenWieOk) {
    // Keys reach the box's active focus item, which only an active window has.
    if (!FensterWerdenAktiv()) {
        GTEST_SKIP() << "no window becomes active: the compositor has no keyboard";
    }
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(taste);
        offenBisHier = false;
        WennOffen([taste](QQuickWindow& box) { QTest::keyClick(&box, taste); });
        quick::QuickMessageBox(*platz).Show("text");
        EXPECT_TRUE(offenBisHier);
        EXPECT_EQ(Offen(), nullptr);
    }
}

// The host may end the item, or its whole window, while the operator reads the box.
TEST_F(MeldungPrueffeld, DasItemDarfWaehrendDerMeldungGehen) {
    quick::QuickMessageBox box(*platz);
    WennOffen([this](QQuickWindow& offen) {
        fenster.reset();
        KlickeOk(offen);
    });
    box.Show("text");
    EXPECT_TRUE(offenBisHier);
    EXPECT_EQ(Offen(), nullptr);
}

TEST_F(MeldungPrueffeld, OhneEngineUndOhneFensterGibtEsDieMeldungAuchOhneQApplication) {
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    QQuickItem ohne;
    WennOffen(KlickeOk);
    quick::QuickMessageBox(ohne).Show("text");
    EXPECT_TRUE(offenBisHier);
    EXPECT_EQ(ueber, nullptr);
}

}  // namespace
}  // namespace kelvo::test
