#include <QEventLoop>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// A field whose write waits in a nested event loop that holds user input back, as a field on a
// controller waits for the controller's answer.
class WartendesFeld : public WertFeld {
  public:
    explicit WartendesFeld(std::vector<std::string>& ablauf) : ablauf_(ablauf) {}
    void Put(const std::string& member, const Variant& value) override {
        if (member == "Value") {
            ablauf_.push_back("A schreibt");
            QEventLoop warte;
            QTimer::singleShot(100, &warte, &QEventLoop::quit);
            warte.exec(QEventLoop::ExcludeUserInputEvents);
            ablauf_.push_back("A hat geschrieben");
        }
        WertFeld::Put(member, value);
    }

  private:
    std::vector<std::string>& ablauf_;
};

// Two keypads side by side on one screen; A's field waits for its write.
class Schreibwarte : public QtPrueffeld {
  protected:
    void SetUp() override {
        QtPrueffeld::SetUp();
        schirm.resize(700, 600);
        Erzeuge(800, &schirm);
        b = new KelvoEingabemaskeQt(&schirm, meldungen);
        b->move(maske->sizeHint().width() + 20, 0);
        QObject::connect(b, &KelvoEingabemaskeQt::eingabeFertig,
                         [this] { ablauf.push_back("B fertig"); });
        schirm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&schirm));
        Oeffne(std::make_shared<WartendesFeld>(ablauf), *maske);
        Oeffne(std::make_shared<WertFeld>(), *b);
        Tippe("Taste5");
        ablauf.clear();
    }
    static void Oeffne(std::shared_ptr<WertFeld> feld, KelvoEingabemaskeQt& keypad) {
        feld->Put("Value", Variant(int32_t{1}));
        feld->Put("DecPoint", Variant(int16_t{0}));
        feld->Put("LimitMin", Variant(0));
        feld->Put("LimitMax", Variant(999));
        keypad.setVariable(std::move(feld));
        keypad.setStart(true);
    }
    // The middle of a key of a keypad, in the screen's pixels.
    QPoint Auf(KelvoEingabemaskeQt& keypad, const char* taste) const {
        const QRect ort =
            qt::ToQRect(FensterVon(keypad).Named<painted::PaintedItem>(taste).Place());
        return keypad.mapTo(&schirm, ort.center());
    }

    QWidget schirm;
    QPointer<KelvoEingabemaskeQt> b;
    std::vector<std::string> ablauf;
};

// One finger lifts from A's OK in the same touch event in which another presses B's ESC: B ends
// its entry after A's write, never inside it.
TEST_F(Schreibwarte, EinFingerAufEinerAnderenMaskeWartetBisDasSchreibenVorbeiIst) {
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QWindow* fenster = schirm.windowHandle();
    QTest::touchEvent(fenster, finger.get()).press(0, Auf(*maske, "TasteOk"), fenster);
    Nachgereicht();
    QTest::touchEvent(fenster, finger.get())
        .release(0, Auf(*maske, "TasteOk"), fenster)
        .press(1, Auf(*b, "ESC"), fenster);
    ASSERT_TRUE(Warte([this] { return ablauf.size() >= 3; }, 2000))
        << ::testing::PrintToString(ablauf) << ::testing::PrintToString(signale);
    QTest::touchEvent(fenster, finger.get()).release(1, Auf(*b, "ESC"), fenster);
    Nachgereicht();

    // Qt gives the event's points to the two keypads in an order of its own: B's press may come
    // before A's release or after it, but never runs within A's write.
    const auto schreibt = std::find(ablauf.begin(), ablauf.end(), "A schreibt");
    ASSERT_NE(schreibt, ablauf.end());
    ASSERT_NE(schreibt + 1, ablauf.end());
    EXPECT_EQ(*(schreibt + 1), "A hat geschrieben");
    EXPECT_EQ(std::count(ablauf.begin(), ablauf.end(), "B fertig"), 1);
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
}

// The mouse waits the same way: a click on B during A's write acts after it.
TEST_F(Schreibwarte, EineMausWartetEbenso) {
    QTimer::singleShot(30, b, [this] {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->mapFrom(&schirm, Auf(*b, "ESC")));
    });
    Tippe("TasteOk");
    ASSERT_TRUE(Warte([this] { return ablauf.size() >= 3; }, 2000))
        << ::testing::PrintToString(ablauf) << ::testing::PrintToString(signale);

    EXPECT_EQ(ablauf, (std::vector<std::string>{"A schreibt", "A hat geschrieben", "B fertig"}));
}

}  // namespace
}  // namespace kelvo::test
