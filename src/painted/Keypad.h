#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "control/Optionen.h"
#include "painted/Canvas.h"
#include "painted/Geometry.h"
#include "painted/Host.h"
#include "platform/Backend.h"
#include "platform/Export.h"

namespace kelvo {
class KelvoEingabemaske;
}

namespace kelvo::painted {

// One keypad, painted on any toolkit: the keypad itself on the painted back end, behind the
// entry points its host calls. The host (Host.h) is the toolkit's item that shows it; it makes
// and deletes the Keypad, draws it on its canvas (Canvas.h) and forwards its events here:
//
//   paint                 Paint(canvas, exposed): every pixel of the exposed rectangle
//   mouse, touch, pen     PointerDown, PointerMove, PointerUp, each with the pointer's id (kMouse
//                         for the mouse, a touch point's own id >= 0) and its position;
//                         PointerCancel(id) when the toolkit took the pointer away (a touch
//                         cancelled, a popup grabbed the mouse); TouchCancel when every finger was
//                         taken away without one being named
//   keys                  KeyDown, KeyUp while the keypad wants the keyboard (Host::WantKeyboard),
//                         as virtual-key codes and shift states (platform/KeyCodes.h); TakesKey
//                         to know at once whether the keypad takes a key, before the toolkit's
//                         shortcuts see it
//   focus                 the keypad keeps its own focus among its keys and tells the host when
//                         it wants the keyboard; the toolkit's focus stays with the host's items
//   timer                 the Timer the host made (Host::CreateTimer) calls its tick handler
//   show, hide, resize    Shown, Hidden, Resized: the item came into sight, went out of it, or
//                         the host changed its size
//
// Lengths are logical pixels of the item, its top left corner at 0, 0.
//
// Pointers: one at a time. The first finger or the mouse that goes down owns the keypad until it
// comes up; a second finger meanwhile is ignored, as is a finger that went down elsewhere. A key
// that got the press gets its release wherever the pointer comes up, and its click only when it
// comes up over it.
//
// Any entry point may end the host, and with it this Keypad, before it returns: each one keeps
// what it needs alive itself, and the host touches nothing of its own after it unless it knows
// that it still stands.
class KELVO_EXPORT Keypad {
  public:
    // The id of the mouse among the pointers; touch points keep their own ids.
    static constexpr int kMouse = -1;

    // Lays the keypad out for the screen the services tell and loads its pictures.
    Keypad(Host& host, Services services, Optionen optionen = {});
    // Ends the keypad; from here on the host is called no more.
    ~Keypad();
    Keypad(const Keypad&) = delete;
    Keypad& operator=(const Keypad&) = delete;

    // What stands behind the keypad, for the library's own back ends and tests.
    struct Inside;

    KelvoEingabemaske& Maske() const { return *maske_; }
    // Callbacks for the keypad's events; each may delete the host.
    void OnEingabeFertig(std::function<void()> fertig);
    void OnEingabeAenderung(std::function<void()> aenderung);
    // To be called after the host opened or closed the entry (Start) itself.
    void EntryChanged();

    // The size the keypad gave itself.
    painted::Size Size() const;
    void Paint(Canvas& canvas, const Rect& exposed) const;

    void PointerDown(int id, Point at);
    void PointerMove(int id, Point at);
    void PointerUp(int id, Point at);
    void PointerCancel(int id);
    void TouchCancel();

    // Each returns whether the keypad took the key; the host then eats the event. A key held
    // down repeats its KeyDown with `autoRepeat`; a repeated KeyUp is taken and dropped.
    bool KeyDown(int16_t code, int16_t shift, bool autoRepeat);
    bool KeyUp(int16_t code, int16_t shift, bool autoRepeat);
    bool TakesKey(int16_t code) const;

    void Shown();
    void Hidden();
    void Resized();

  private:
    std::shared_ptr<kelvo::Backend> backend_;  // the painted back end
    std::unique_ptr<KelvoEingabemaske> maske_;
};

}  // namespace kelvo::painted
