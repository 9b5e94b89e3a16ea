// The conformance cases on the Qt Quick item, through the window system's own input: the mouse
// and a touch screen at the pixel under the point, the keyboard at the window. What the keypad
// shows is seen in the frames its window renders.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

#include "KelvoEingabemaskeQuick.h"
#include "Treiber.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

class Stumm : public MessageBox {
  public:
    void Show(const std::string&) override {}
};

class QuickTreiber : public Treiber {
  public:
    explicit QuickTreiber(bool touch) : touch_(touch ? QTest::createTouchDevice() : nullptr) {
        fenster_.setTitle("conformance");
        QObject::connect(&fenster_, &QQuickWindow::frameSwapped, [this] { ++bilder_; });
    }
    ~QuickTreiber() override {
        Beende();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QuickTreiber(const QuickTreiber&) = delete;
    QuickTreiber& operator=(const QuickTreiber&) = delete;

    // The keypad stands a little inside its window, so that the window's pixels and the
    // keypad's differ.
    Eingabemaske& Erzeuge() override {
        Beende();
        maske_ = new KelvoEingabemaskeQuick(fenster_.contentItem());
        maske_->setMessageBox(std::make_shared<Stumm>());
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
        const ScreenMetrics& bildschirm = kern.Platform().Screen();
        twipsX_ = bildschirm.TwipsPerPixelX();
        twipsY_ = bildschirm.TwipsPerPixelY();
        return kern;
    }
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        maske_->setFeld(std::move(feld));
        maske_->setStart(true);
    }
    void Beende() override { delete maske_.data(); }
    bool Beendet() const override { return maske_.isNull(); }

    void Druecke(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(&fenster_, touch_.get()).press(0, Pixel(p), &fenster_);
        } else {
            QTest::mousePress(&fenster_, Qt::LeftButton, {}, Pixel(p));
        }
    }
    void Bewege(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(&fenster_, touch_.get()).move(0, Pixel(p), &fenster_);
        } else {
            QTest::mouseMove(&fenster_, Pixel(p));
        }
    }
    void Lasse(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(&fenster_, touch_.get()).release(0, Pixel(p), &fenster_);
        } else {
            QTest::mouseRelease(&fenster_, Qt::LeftButton, {}, Pixel(p));
        }
    }
    void TasteRunter(char ziffer) override { QTest::keyPress(&fenster_, Ziffer(ziffer)); }
    void TasteHoch(char ziffer) override { QTest::keyRelease(&fenster_, Ziffer(ziffer)); }

    void Abwarten() override {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(30);
    }
    int64_t Vergehe(int ms) override {
        QElapsedTimer uhr;
        uhr.start();
        QTest::qWait(ms);
        return uhr.elapsed();
    }
    bool Bis(const std::function<bool()>& bedingung, int hoechstensMs) override {
        return QTest::qWaitFor(bedingung, hoechstensMs);
    }

    uint64_t Aenderungen() const override { return bilder_; }

  private:
    static constexpr int kRand = 20;

    static Qt::Key Ziffer(char ziffer) { return static_cast<Qt::Key>(Qt::Key_0 + (ziffer - '0')); }

    // The window's pixel under a point of the keypad's surface, as the keypad's screen converts
    // them.
    QPoint Pixel(Punkt p) const {
        return QPoint(static_cast<int>(std::floor(p.x / twipsX_)),
                      static_cast<int>(std::floor(p.y / twipsY_))) +
               QPoint(kRand, kRand);
    }

    std::unique_ptr<QPointingDevice> touch_;
    QQuickWindow fenster_;
    QPointer<KelvoEingabemaskeQuick> maske_;
    uint64_t bilder_ = 0;
    float twipsX_ = 15;
    float twipsY_ = 15;
};

INSTANTIATE_TEST_SUITE_P(
    Quick, Konformitaet,
    ::testing::Values(Fabrik{"Maus", [] { return std::make_unique<QuickTreiber>(false); }},
                      Fabrik{"Touch", [] { return std::make_unique<QuickTreiber>(true); }}),
    FabrikName);

}  // namespace
}  // namespace kelvo::test
