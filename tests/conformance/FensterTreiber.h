#pragma once

// What the Qt drivers share: the window system's own input at the window a keypad stands in,
// the mouse or a touch screen at the pixel under a point, the keyboard at the window, and the
// event loop's clock. A driver says which window and where the keypad stands in it.
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "Treiber.h"
#include "control/Eingabemaske.h"

namespace kelvo::test {

class StummeMeldung : public MessageBox {
  public:
    void Show(const std::string&) override {}
};

class FensterTreiber : public Treiber {
  public:
    explicit FensterTreiber(bool touch) : touch_(touch ? QTest::createTouchDevice() : nullptr) {}

    void Druecke(Punkt p) override {
        if (touch_) {
            QTest::touchEvent(Fenster(), touch_.get()).press(0, Pixel(p), Fenster());
        } else {
            QTest::mousePress(Fenster(), Qt::LeftButton, {}, Pixel(p));
        }
    }
    void Bewege(Punkt p) override {
        if (touch_) {
            QTest::touchEvent(Fenster(), touch_.get()).move(0, Pixel(p), Fenster());
        } else {
            QTest::mouseMove(Fenster(), Pixel(p));
        }
    }
    void Lasse(Punkt p) override {
        if (touch_) {
            QTest::touchEvent(Fenster(), touch_.get()).release(0, Pixel(p), Fenster());
        } else {
            QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, Pixel(p));
        }
    }
    void TasteRunter(char taste) override { QTest::keyPress(Fenster(), QtTaste(taste)); }
    void TasteHoch(char taste) override { QTest::keyRelease(Fenster(), QtTaste(taste)); }

    int64_t Vergehe(int ms) override {
        QElapsedTimer uhr;
        uhr.start();
        QTest::qWait(ms);
        return uhr.elapsed();
    }
    bool Bis(const std::function<bool()>& bedingung, int hoechstensMs) override {
        return QTest::qWaitFor(bedingung, hoechstensMs);
    }

  protected:
    // The keypad stands this far inside its window, so that the window's pixels and the keypad's
    // differ.
    static constexpr int kRand = 20;

    virtual QWindow* Fenster() = 0;

    // Takes the twips per pixel of the keypad's screen, kept for input that comes after the
    // keypad is gone.
    void Miss(Eingabemaske& kern) {
        const ScreenMetrics& bildschirm = kern.Platform().Screen();
        twipsX_ = bildschirm.TwipsPerPixelX();
        twipsY_ = bildschirm.TwipsPerPixelY();
    }

  private:
    static Qt::Key QtTaste(char taste) {
        return taste == '\x1b' ? Qt::Key_Escape : static_cast<Qt::Key>(Qt::Key_0 + (taste - '0'));
    }

    // The window's pixel under a point of the keypad's surface, as the keypad's screen converts
    // them.
    QPoint Pixel(Punkt p) const {
        return QPoint(static_cast<int>(std::floor(p.x / twipsX_)),
                      static_cast<int>(std::floor(p.y / twipsY_))) +
               QPoint(kRand, kRand);
    }

    std::unique_ptr<QPointingDevice> touch_;
    float twipsX_ = 15;
    float twipsY_ = 15;
};

}  // namespace kelvo::test
