// The conformance cases on the Qt Quick item, through the window system's own input: the mouse
// and a touch screen at the pixel under the point, the keyboard at the window. What the keypad
// shows is seen in the frames its window renders.
#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include "FensterTreiber.h"
#include "KelvoEingabemaskeQuick.h"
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

    Eingabemaske& Erzeuge() override {
        Beende();
        maske_ = new KelvoEingabemaskeQuick(fenster_.contentItem());
        maske_->setMessageBox(std::make_shared<StummeMeldung>());
        maske_->setPosition(QPointF(kRand, kRand));
        Eingabemaske& kern = Pruefzugang::Von(maske_->maske());
        fenster_.resize(
            QSize(static_cast<int>(maske_->width()), static_cast<int>(maske_->height())) +
            QSize(2 * kRand, 2 * kRand));
        fenster_.show();
        fenster_.requestActivate();
        if (!QTest::qWaitForWindowExposed(&fenster_)) {
            ADD_FAILURE() << "the window never showed";
        }
        Miss(kern);
        return kern;
    }
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        maske_->setFeld(std::move(feld));
        maske_->setStart(true);
    }
    void Beende() override { delete maske_.data(); }
    bool Beendet() const override { return maske_.isNull(); }

    void Abwarten() override {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(30);
    }
    uint64_t Aenderungen() const override { return bilder_; }

  private:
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
