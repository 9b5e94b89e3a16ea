#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "control/Eingabemaske.h"
#include "platform/Dispatch.h"
#include "platform/Widgets.h"

// The rules every back end keeps, whatever toolkit it stands on, written once: a key hears of a
// press only while it is enabled and visible, the pressed key holds the pointer until the release,
// key events go to the focused key alone, the timer ticks only while enabled, a write that changes
// nothing costs nothing, a handler may end the keypad, and the children stand exactly where the
// core put them.
//
// Each back end supplies a driver: a keypad on it, shown in a host window, and the platform's real
// input at a point. The cases reach the children through the core and replace their handlers
// with their own, so they need nothing of the back end's inside.
//
// A new back end needs a driver (see HeadlessTreiber.cpp and QtTreiber.cpp) and a program:
//
//     INSTANTIATE_TEST_SUITE_P(Quick, Konformitaet,
//                              ::testing::Values(Fabrik{"Maus", [] { return MachQuick(false); }},
//                                                Fabrik{"Touch", [] { return MachQuick(true); }}),
//                              FabrikName);
//
// and, in tests/conformance/CMakeLists.txt, under a check that the Quick library is built:
//
//     kelvo_conformance(quick
//         DRIVER QuickTreiber.cpp ${PROJECT_SOURCE_DIR}/tests/qt/QtTestMain.cpp
//         CASES ${conformance_cases}
//         LIBRARIES <the Quick item's static library> Qt6::Quick Qt6::Test
//         ENVIRONMENT QT_QPA_PLATFORM=offscreen)
//
// The driver makes the item in a QQuickWindow, sends QTest's mouse, touch and key events to that
// window at the pixel under the point, and counts the window's frames as its repaints.
//
// The web driver (WebTreiber.cpp, wasm preset) runs the cases on the <kelvo-eingabemaske> element
// in Chromium. Its program carries the element's own code and is a module of the page that
// web/test/conformance.mjs opens; the element makes its keypads in it. Each input goes out of the
// page, to the DevTools protocol's mouse, touch and key events at the page's pixel under the
// point, and the driver sleeps (Asyncify) until the page has handled it, while the element's
// listeners, paints and timers run as on a panel. It counts the element's painted frames.
namespace kelvo::test {

// A point on the keypad's surface, in twips from its top-left corner.
struct Punkt {
    float x;
    float y;
};

class Treiber {
  public:
    virtual ~Treiber() = default;

    // A keypad with the test's host services (which give the screen width), shown in a host
    // window and ready for input. `vorher` is given the keypad as soon as it is made, before its
    // window shows it and the event loop runs: the keypad's timer ticks from creation on, and a
    // slow showing would otherwise let the keypad's own tick change its keys.
    virtual void Erzeuge(const std::function<void(Eingabemaske&)>& vorher) = 0;
    // The host binds the field and opens the entry on it as it does through its front end: with
    // the keypad hidden, and then shows it.
    virtual void Oeffne(std::shared_ptr<Dispatch> feld) = 0;
    // The host starts the open entry again on its field, with the keypad shown, as it does to
    // show a change of the lock at once.
    virtual void Starte() = 0;
    // The host ends the keypad at once, as from a slot or callback of its own.
    virtual void Beende() = 0;
    virtual bool Beendet() const = 0;

    // One finger or the mouse, as the platform delivers it at that point.
    virtual void Druecke(Punkt p) = 0;
    virtual void Bewege(Punkt p) = 0;
    virtual void Lasse(Punkt p) = 0;
    // A key of the physical keyboard goes down and comes up: a digit '0' to '9', or Escape as
    // '\x1b'.
    virtual void TasteRunter(char taste) = 0;
    virtual void TasteHoch(char taste) = 0;

    // Delivers what the platform has pending: posted events, queued notifications, repaints.
    virtual void Abwarten() = 0;
    // Lets about this much time pass and returns how much did, in milliseconds.
    virtual int64_t Vergehe(int ms) = 0;
    // Lets time pass until the condition holds; false if it did not within the bound.
    virtual bool Bis(const std::function<bool()>& bedingung, int hoechstensMs) = 0;

    // What the back end did on the screen so far: repaints, or writes where nothing is drawn.
    virtual uint64_t Aenderungen() const = 0;
};

struct Fabrik {
    const char* name;
    std::function<std::unique_ptr<Treiber>()> mach;
};
std::string FabrikName(const ::testing::TestParamInfo<Fabrik>& info);
inline void PrintTo(const Fabrik& fabrik, std::ostream* os) {
    *os << fabrik.name;
}

// A keypad on the back end under test, every key's notifications written into `log` as
// "Taste5 down", "Taste5 up", "Taste5 click", "TasteOk keyDown 55", "TasteOk lostFocus"; the
// timer's ticks counted. The surface keeps the keypad's own handlers.
class Konformitaet : public ::testing::TestWithParam<Fabrik> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The keypad laid out for this screen width, listened to; or with its own handlers, to see
    // what the keypad itself makes of the input.
    void Erzeuge(int aufloesung = 1280, bool hoeren = true);
    // An entry open on a field of 0 with no decimals and the limits 0 and 999: the keyboard
    // reaches the keypad only while one is.
    void Oeffne();

    Button& Knopf(const std::string& name);
    Control& Kind(const std::string& name);
    Timer& Zeitgeber();
    // The middle of a child, from its geometry as the back end reports it.
    Punkt Mitte(const std::string& name);
    // Press and release at the middle of a key.
    void Tippe(const std::string& name);
    // The key's notifications go into the log; the one named `beendeBei` ("down", "keyUp", ...)
    // then ends the keypad.
    void Hoere(const std::string& name, const std::string& beendeBei = "");

    std::unique_ptr<Treiber> treiber;
    Eingabemaske* maske = nullptr;
    std::vector<std::string> log;
    int ticks = 0;
};

}  // namespace kelvo::test
