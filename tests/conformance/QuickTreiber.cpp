// The conformance cases on the Qt Quick item, through the window system's own input: the mouse
// and a touch screen at the pixel under the point, the keyboard at the window. What the keypad
// shows is seen in the frames its window renders.
#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include "FensterTreiber.h"
#include "KelvoEingabemaskeQuick.h"
#include "QuickHost.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

class QuickTreiber : public FensterTreiber {
  public:
    explicit QuickTreiber(bool touch) : FensterTreiber(touch) {
        fenster_.setTitle("conformance");
        QObject::connect(&fenster_, &QQuickWindow::frameSwapped, [this] { ++bilder_; });
    }
    ~QuickTreiber() override {
        Beende();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QuickTreiber(const QuickTreiber&) = delete;
    QuickTreiber& operator=(const QuickTreiber&) = delete;

    void Erzeuge(const std::function<void(Eingabemaske&)>& vorher) override {
        Beende();
        maske_ = new KelvoEingabemaskeQuick(fenster_.contentItem());
        maske_->setMessageBox(std::make_shared<StummeMeldung>());
        maske_->setPosition(QPointF(kRand, kRand));
        Eingabemaske& kern = Pruefzugang::Von(maske_->maske());
        vorher(kern);
        fenster_.resize(
            QSize(static_cast<int>(maske_->width()), static_cast<int>(maske_->height())) +
            QSize(2 * kRand, 2 * kRand));
        fenster_.show();
        fenster_.requestActivate();
        if (!QTest::qWaitForWindowExposed(&fenster_)) {
            ADD_FAILURE() << "the window never showed";
        }
        Miss(kern);
    }
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        maske_->setFeld(std::move(feld));
        maske_->setStart(true);
    }
    void Starte() override { maske_->setStart(true); }
    void Beende() override { delete maske_.data(); }
    bool Beendet() const override { return maske_.isNull(); }

    // The input and changes under way are handled first. A change the keypad asked for then
    // waits for the frame that shows it, however late a busy machine renders it; without one,
    // no frame is waited for, so one that comes all the same is seen as a change.
    void Abwarten() override {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(30);
        if (maske_ && KelvoEingabemaskeQuick::Private::WartetAufBild(*maske_)) {
            const uint64_t vorher = bilder_;
            const bool gezeigt = QTest::qWaitFor(
                [this, vorher] {
                    return !maske_ || (!KelvoEingabemaskeQuick::Private::WartetAufBild(*maske_) &&
                                       bilder_ > vorher);
                },
                kHoechstensMs);
            if (!gezeigt) {
                ADD_FAILURE() << "the keypad asked for a change that no frame showed";
            }
        }
    }
    uint64_t Aenderungen() const override { return bilder_; }

  private:
    // Only a frame that never comes waits this long.
    static constexpr int kHoechstensMs = 5000;

    QWindow* Fenster() override { return &fenster_; }

    QQuickWindow fenster_;
    QPointer<KelvoEingabemaskeQuick> maske_;
    uint64_t bilder_ = 0;
};

INSTANTIATE_TEST_SUITE_P(
    Quick, Konformitaet,
    ::testing::Values(Fabrik{"Maus", [] { return std::make_unique<QuickTreiber>(false); }},
                      Fabrik{"Touch", [] { return std::make_unique<QuickTreiber>(true); }}),
    FabrikName);

}  // namespace
}  // namespace kelvo::test
