// The conformance cases on the Qt Widgets keypad, through the window system's own input: the mouse
// and a touch screen at the pixel under the point, the keyboard at the window. What the keypad
// shows is seen in its repaints.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <cmath>

#include "KelvoEingabemaskeQt.h"
#include "Treiber.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

class Stumm : public MessageBox {
  public:
    void Show(const std::string&) override {}
};

// Counts the paint events of the keypad and everything on it.
class Malzaehler : public QObject {
  public:
    explicit Malzaehler(const QPointer<KelvoEingabemaskeQt>& maske) : maske_(maske) {
        qApp->installEventFilter(this);
    }
    uint64_t Anzahl() const { return anzahl_; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && maske_ && objekt->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(objekt);
            if (widget == maske_ || maske_->isAncestorOf(widget)) {
                ++anzahl_;
            }
        }
        return false;
    }

  private:
    const QPointer<KelvoEingabemaskeQt>& maske_;
    uint64_t anzahl_ = 0;
};

class QtTreiber : public Treiber {
  public:
    explicit QtTreiber(bool touch) : touch_(touch ? QTest::createTouchDevice() : nullptr) {
        fenster_.setWindowTitle("conformance");
    }
    ~QtTreiber() override {
        Beende();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QtTreiber(const QtTreiber&) = delete;
    QtTreiber& operator=(const QtTreiber&) = delete;

    // The keypad stands a little inside its host window, so that the window's pixels and the
    // keypad's differ.
    Eingabemaske& Erzeuge() override {
        Beende();
        maske_ = new KelvoEingabemaskeQt(&fenster_, std::make_shared<Stumm>());
        maske_->move(kRand, kRand);
        fenster_.resize(maske_->sizeHint() + QSize(2 * kRand, 2 * kRand));
        maske_->show();
        fenster_.show();
        fenster_.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster_)) {
            ADD_FAILURE() << "the host window never became active";
        }
        Eingabemaske& kern = Pruefzugang::Von(maske_->maske());
        const ScreenMetrics& bildschirm = kern.Platform().Screen();
        twipsX_ = bildschirm.TwipsPerPixelX();
        twipsY_ = bildschirm.TwipsPerPixelY();
        return kern;
    }
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        maske_->hide();
        maske_->setVariable(std::move(feld));
        maske_->setStart(true);
        maske_->show();
        if (!QTest::qWaitForWindowExposed(maske_)) {
            ADD_FAILURE() << "the keypad was never shown again";
        }
    }
    void Beende() override { delete maske_.data(); }
    bool Beendet() const override { return maske_.isNull(); }

    void Druecke(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(Fenster(), touch_.get()).press(0, Pixel(p), Fenster());
        } else {
            QTest::mousePress(Fenster(), Qt::LeftButton, {}, Pixel(p));
        }
    }
    void Bewege(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(Fenster(), touch_.get()).move(0, Pixel(p), Fenster());
        } else {
            QTest::mouseMove(Fenster(), Pixel(p));
        }
    }
    void Lasse(Punkt p) override {
        if (touch_.get()) {
            QTest::touchEvent(Fenster(), touch_.get()).release(0, Pixel(p), Fenster());
        } else {
            QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, Pixel(p));
        }
    }
    void TasteRunter(char ziffer) override { QTest::keyPress(Fenster(), Ziffer(ziffer)); }
    void TasteHoch(char ziffer) override { QTest::keyRelease(Fenster(), Ziffer(ziffer)); }

    void Abwarten() override {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(20);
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

    uint64_t Aenderungen() const override { return maler_.Anzahl(); }

  private:
    static constexpr int kRand = 20;

    QWindow* Fenster() { return fenster_.windowHandle(); }
    static Qt::Key Ziffer(char ziffer) { return static_cast<Qt::Key>(Qt::Key_0 + (ziffer - '0')); }

    // The host window's pixel under a point of the keypad's surface, as the keypad's screen
    // converts them.
    QPoint Pixel(Punkt p) const {
        return QPoint(static_cast<int>(std::floor(p.x / twipsX_)),
                      static_cast<int>(std::floor(p.y / twipsY_))) +
               QPoint(kRand, kRand);
    }

    std::unique_ptr<QPointingDevice> touch_;
    QWidget fenster_;
    QPointer<KelvoEingabemaskeQt> maske_;
    Malzaehler maler_{maske_};
    // Of the keypad's screen, kept for input that comes after the keypad is gone.
    float twipsX_ = 15;
    float twipsY_ = 15;
};

INSTANTIATE_TEST_SUITE_P(
    Qt, Konformitaet,
    ::testing::Values(Fabrik{"Maus", [] { return std::make_unique<QtTreiber>(false); }},
                      Fabrik{"Touch", [] { return std::make_unique<QtTreiber>(true); }}),
    FabrikName);

}  // namespace
}  // namespace kelvo::test
