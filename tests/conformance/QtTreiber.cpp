// The conformance cases on the Qt Widgets keypad, through the window system's own input: the mouse
// and a touch screen at the pixel under the point, the keyboard at the window. What the keypad
// shows is seen in its repaints.
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "FensterTreiber.h"
#include "KelvoEingabemaskeQt.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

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

class QtTreiber : public FensterTreiber {
  public:
    explicit QtTreiber(bool touch) : FensterTreiber(touch) {
        fenster_.setWindowTitle("conformance");
    }
    ~QtTreiber() override {
        Beende();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QtTreiber(const QtTreiber&) = delete;
    QtTreiber& operator=(const QtTreiber&) = delete;

    void Erzeuge(const std::function<void(Eingabemaske&)>& vorher) override {
        Beende();
        maske_ = new KelvoEingabemaskeQt(&fenster_, std::make_shared<StummeMeldung>());
        Eingabemaske& kern = Pruefzugang::Von(maske_->maske());
        vorher(kern);
        maske_->move(kRand, kRand);
        fenster_.resize(maske_->sizeHint() + QSize(2 * kRand, 2 * kRand));
        maske_->show();
        fenster_.show();
        fenster_.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster_)) {
            ADD_FAILURE() << "the host window never became active";
        }
        Miss(kern);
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
    void Starte() override { maske_->setStart(true); }
    void Beende() override { delete maske_.data(); }
    bool Beendet() const override { return maske_.isNull(); }

    void Abwarten() override {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(20);
    }
    uint64_t Aenderungen() const override { return maler_.Anzahl(); }

  private:
    QWindow* Fenster() override { return fenster_.windowHandle(); }

    QWidget fenster_;
    QPointer<KelvoEingabemaskeQt> maske_;
    Malzaehler maler_{maske_};
};

INSTANTIATE_TEST_SUITE_P(
    Qt, Konformitaet,
    ::testing::Values(Fabrik{"Maus", [] { return std::make_unique<QtTreiber>(false); }},
                      Fabrik{"Touch", [] { return std::make_unique<QtTreiber>(true); }}),
    FabrikName);

}  // namespace
}  // namespace kelvo::test
