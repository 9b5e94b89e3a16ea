#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "Aktivierung.h"
#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// The keypad on a host screen beside one of the host's own input fields.
class Schirm : public QtPrueffeld {
  protected:
    void SetUp() override {
        QtPrueffeld::SetUp();
        schirm.resize(600, 700);
        hostFeld = new QLineEdit(&schirm);
        Erzeuge(1280, &schirm);
        maske->move(0, 40);
        // The host shows the keypad once it has started it.
        maske->hide();
        schirm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&schirm));
        if (FensterWerdenAktiv()) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&schirm));
        }
    }
    void OeffneAmSchirm() {
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    }
    static QWidget* Fokussiert() { return QApplication::focusWidget(); }

    QWidget schirm;
    QLineEdit* hostFeld = nullptr;
};

// The same where the focus is to be tested, which needs a window that can become active.
class Fokus : public Schirm {
  protected:
    void SetUp() override {
        if (!FensterWerdenAktiv()) {
            GTEST_SKIP() << "no window becomes active: the compositor has no keyboard";
        }
        Schirm::SetUp();
    }
};

TEST_F(Fokus, ZeigenGibtOkDenFokusUndOkHoltIhnSichZurueck) {
    OeffneAmSchirm();
    ASSERT_EQ(Fokussiert(), &Knopf("TasteOk"));

    hostFeld->setFocus();
    EXPECT_TRUE(Warte([&] { return Fokussiert() == &Knopf("TasteOk"); }));
}

TEST_F(Fokus, NachDemEndeDerEingabeBehaeltDerHostDenFokus) {
    OeffneAmSchirm();
    Tippe("ESC");

    hostFeld->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(Fokussiert(), hostFeld);
}

TEST_F(Fokus, EinKlickAufDieFlaecheGibtOkDenFokus) {
    // Shown before the start: the keypad is not open for the keyboard, but a click still counts.
    maske->show();
    OeffneAmSchirm();
    hostFeld->setFocus();
    ASSERT_EQ(Fokussiert(), hostFeld);

    QTest::mouseClick(maske, Qt::LeftButton, {}, QPoint(4, 4));

    EXPECT_EQ(Fokussiert(), &Knopf("TasteOk"));
}

TEST_F(Fokus, TabUndPfeileBleibenBeiOk) {
    OeffneAmSchirm();
    auto& ok = Knopf("TasteOk");

    for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(&ok, taste);
        EXPECT_EQ(Fokussiert(), &ok) << taste;
    }
}

TEST_F(Schirm, VerborgenLiestDieMaskeKeineTastenUndWiederGezeigtSchon) {
    OeffneAmSchirm();
    auto& ok = Knopf("TasteOk");

    maske->hide();
    QTest::keyClick(&ok, Qt::Key_5);
    EXPECT_EQ(Anzeige(), "12.34");

    maske->show();
    QTest::keyClick(&ok, Qt::Key_5);
    EXPECT_EQ(Anzeige(), "5");
}

}  // namespace
}  // namespace kelvo::test
