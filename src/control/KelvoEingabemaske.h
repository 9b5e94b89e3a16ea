#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "control/Optionen.h"
#include "platform/Backend.h"
#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Variant.h"

namespace kelvo {

class EingabemaskeAutomation;

// The on-screen numeric keypad as a host uses it. A host creates it on a back end, binds one of
// its value fields with SetVariable, opens it with SetStart(true) and hears of the outcome through
// the events: EingabeFertig when the entry is over (OK or ESC), EingabeAenderung before it when a
// changed value was written into the field.
//
// A handler of an event, the bound field and the host services may do anything with the keypad,
// destroy it included: the keypad finishes the operation that called them first, and what the
// host asked for meanwhile follows right after it, in order.
class KELVO_EXPORT KelvoEingabemaske {
  public:
    // Creates the keypad on its back end: it lays itself out for the host's screen and loads its
    // pictures. Fails with failure::kInvalidCall without a back end, and with
    // failure::kCannotCreate when the back end cannot make every part of the keypad.
    explicit KelvoEingabemaske(std::shared_ptr<Backend> backend, Optionen optionen = {});
    ~KelvoEingabemaske();
    KelvoEingabemaske(const KelvoEingabemaske&) = delete;
    KelvoEingabemaske& operator=(const KelvoEingabemaske&) = delete;

    // The screen width (800, 1024 or 1280) the keypad was laid out for when it was made.
    int Aufloesung() const;
    // The decimal separator the keypad shows and types, as one character of text.
    std::string KommaZeichen();
    // Draws the keypad's raised frame between two corners, in twips.
    void Rahmen(Variant& X1, Variant& Y1, Variant& X2, int16_t& Y2);
    // The bound field: "Value", "DecPoint", "LimitMin" and "LimitMax" are read, "Value" and the
    // colours written. Binding no field is allowed.
    void SetVariable(std::shared_ptr<Dispatch> feld);
    std::shared_ptr<Dispatch> Variable() const;
    // True opens an entry on the bound field, False lets go of it.
    void SetStart(bool start);
    bool Start() const;
    // Whether an entry takes input now: the keypad shows one open, or one was started on a bound
    // field. A back end gives the keypad its window's keyboard only then.
    bool EingabeOffen() const;

    // Handlers hear every event after they were added, in the order they were added.
    void OnEingabeFertig(std::function<void()> handler);
    void OnEingabeAenderung(std::function<void()> handler);

    // The keypad as a late-bound object, for hosts that call it by name or by dispatch id. Each
    // call makes a new one with an event sink of its own; it keeps the keypad alive while held.
    std::shared_ptr<EingabemaskeAutomation> Automation();

    // Starts this thread's shared module state afresh (screen resolution, held services, report
    // count), as a new thread would find it. Services already held are dropped without CloseMe.
    static void MGlobalZuruecksetzen();

    // The keypad itself: opaque to hosts, known inside the library only.
    struct Kern;

  private:
    std::shared_ptr<Kern> kern_;
};

}  // namespace kelvo
