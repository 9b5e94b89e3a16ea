#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Aktivierung.h"
#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// A host's input field that takes the keys it is given. A QLineEdit would do, but it asks the
// input method on every key, which crashes Qt's Wayland client on a compositor without a seat.
class HostFeld : public QWidget {
  public:
    explicit HostFeld(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QString text() const { return text_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override { text_ += e->text(); }

  private:
    QString text_;
};

// The keypad on a host screen beside one of the host's own input fields and one of its buttons.
class Fokus : public QtPrueffeld {
  protected:
    void SetUp() override {
        QtPrueffeld::SetUp();
        schirm.resize(600, 700);
        hostFeld = new HostFeld(&schirm);
        hostKnopf = new QPushButton("Pumpe", &schirm);
        hostKnopf->setGeometry(400, 100, 120, 60);
        Erzeuge(1280, &schirm);
        maske->move(0, 40);
        // The host shows the keypad once it has started it.
        maske->hide();
        schirm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&schirm));
        if (FensterWerdenAktiv()) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&schirm));
        }
        hostFeld->setFocus();
    }
    void OeffneAmSchirm() {
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    }
    // The widget of the host's window that holds Qt's focus, or would once the window is active.
    QWidget* Fokussiert() const { return schirm.focusWidget(); }
    // The key that holds the keypad's own focus, or "" for none.
    std::string TasteImFokus() const {
        const auto& taste = Fenster().Focused();
        return taste ? taste->Name() : "";
    }

    QWidget schirm;
    HostFeld* hostFeld = nullptr;
    QPushButton* hostKnopf = nullptr;
};

TEST_F(Fokus, ZeigenGibtOkDenFokusDerMaskeUndDerHostBehaeltDenFokusVonQt) {
    OeffneAmSchirm();

    EXPECT_EQ(TasteImFokus(), "TasteOk");
    EXPECT_EQ(Fokussiert(), hostFeld);
    QTest::keyClick(hostFeld, Qt::Key_5);
    Nachgereicht();
    EXPECT_EQ(Anzeige(), "5");
    EXPECT_EQ(hostFeld->text(), "");
}

TEST_F(Fokus, NachDemEndeDerEingabeBekommtDerHostDieTastenWieder) {
    OeffneAmSchirm();
    Tippe("ESC");

    QTest::keyClick(hostFeld, Qt::Key_5);
    Nachgereicht();
    EXPECT_EQ(hostFeld->text(), "5");
    EXPECT_EQ(Fokussiert(), hostFeld);
}

// A press of 150 ms on the host's button, through the window system, as a finger gives it.
TEST_F(Fokus, EinHostKnopfNebenDerOffenenMaskeDruecktUndKlickt) {
    OeffneAmSchirm();
    QSignalSpy gedrueckt(hostKnopf, &QPushButton::pressed);
    QSignalSpy geklickt(hostKnopf, &QPushButton::clicked);
    QWindow* fenster = schirm.windowHandle();
    const QPoint mitte = hostKnopf->geometry().center();

    QTest::mousePress(fenster, Qt::LeftButton, {}, mitte);
    QTest::qWait(150);
    EXPECT_TRUE(hostKnopf->isDown());
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, mitte);

    EXPECT_EQ(gedrueckt.count(), 1);
    EXPECT_EQ(geklickt.count(), 1);
    EXPECT_TRUE(maske->start());
    QTest::keyClick(hostFeld, Qt::Key_7);
    Nachgereicht();
    EXPECT_EQ(Anzeige(), "7");
}

TEST_F(Fokus, EinKlickAufDieFlaecheGibtOkDenFokus) {
    // Shown before the start: the keypad is not open for the keyboard, but a click still counts.
    maske->show();
    OeffneAmSchirm();
    ASSERT_EQ(TasteImFokus(), "");

    QTest::mouseClick(maske, Qt::LeftButton, {}, QPoint(4, 4));
    Nachgereicht();

    EXPECT_EQ(TasteImFokus(), "TasteOk");
    EXPECT_EQ(Fokussiert(), hostFeld);
}

TEST_F(Fokus, TabUndPfeileBleibenBeiDerMaskeUndVerschiebenDenFokusNicht) {
    OeffneAmSchirm();

    for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(hostFeld, taste);
        Nachgereicht();
        EXPECT_EQ(Fokussiert(), hostFeld) << taste;
        EXPECT_EQ(TasteImFokus(), "TasteOk") << taste;
    }
    EXPECT_EQ(Anzeige(), "12.34");
}

TEST_F(Fokus, VerborgenLiestDieMaskeKeineTastenUndWiederGezeigtSchon) {
    OeffneAmSchirm();

    maske->hide();
    QTest::keyClick(hostFeld, Qt::Key_5);
    Nachgereicht();
    EXPECT_EQ(Anzeige(), "12.34");
    EXPECT_EQ(hostFeld->text(), "5");

    maske->show();
    QTest::keyClick(hostFeld, Qt::Key_6);
    Nachgereicht();
    EXPECT_EQ(Anzeige(), "6");
    EXPECT_EQ(hostFeld->text(), "5");
}

// Ctrl chords stay the host's: its shortcut fires, the keypad types nothing. A window shortcut
// needs an active window.
TEST_F(Fokus, StrgKombinationenBleibenKuerzelDesHosts) {
    if (!schirm.isActiveWindow()) {
        GTEST_SKIP() << "the window did not become active: the compositor has no keyboard";
    }
    OeffneAmSchirm();
    hostKnopf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
    QSignalSpy geklickt(hostKnopf, &QPushButton::clicked);

    QTest::keyClick(hostFeld, Qt::Key_5, Qt::ControlModifier);
    Nachgereicht();

    // A shortcut clicks its button a moment later, as it shows the button pressed meanwhile.
    EXPECT_TRUE(Warte([&] { return geklickt.count() == 1; }));
    EXPECT_EQ(Anzeige(), "12.34");
}

}  // namespace
}  // namespace kelvo::test
