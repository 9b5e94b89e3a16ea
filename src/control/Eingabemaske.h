#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/Optionen.h"
#include "control/Zustand.h"
#include "platform/Backend.h"
#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Variant.h"

namespace kelvo {

class Vorgang;

// The on-screen numeric keypad. A host creates it on a back end, binds one of its value fields
// through SetVariable, opens it with SetStartNachVorgang(true) and hears of the outcome through the
// events.
//
// Instances live in a shared_ptr: a host may drop its last reference, bind another field or
// restart the keypad from inside an event; the keypad then finishes the running operation first,
// as if the host had acted right after it. Of its members only those a host calls are exported.
class Eingabemaske : public std::enable_shared_from_this<Eingabemaske> {
    struct Schluessel {};

  public:
    // Creates the control on its back end; creation lays out and loads the keypad.
    KELVO_EXPORT static std::shared_ptr<Eingabemaske> Create(std::shared_ptr<Backend> backend,
                                                             Optionen optionen = {});

    Eingabemaske(Schluessel, std::shared_ptr<Backend> backend, Optionen optionen);
    KELVO_EXPORT ~Eingabemaske();
    Eingabemaske(const Eingabemaske&) = delete;
    Eingabemaske& operator=(const Eingabemaske&) = delete;

    // The automation interface.
    KELVO_EXPORT std::string KommaZeichen();
    KELVO_EXPORT void Rahmen(Variant& X1, Variant& Y1, Variant& X2, int16_t& Y2);
    KELVO_EXPORT void SetVariable(std::shared_ptr<Dispatch> objekt);
    KELVO_EXPORT std::shared_ptr<Dispatch> Variable();
    // At once; from inside an operation (a host acting in an event), right after it.
    KELVO_EXPORT void SetStartNachVorgang(bool wert);
    KELVO_EXPORT bool Start();

    // Events: the entry is over (OK or ESC); a changed value was written into the field (a
    // write that failed, or a field type that takes none, announces no change).
    KELVO_EXPORT void OnEingabeFertig(std::function<void()> handler);
    KELVO_EXPORT void OnEingabeAenderung(std::function<void()> handler);

    // The instance state, for hosts that show or check it.
    const Zustand& State() const { return z; }
    Backend& Platform() { return *backend_; }
    // The screen width the keypad was laid out for at its creation.
    int16_t Aufloesung() const { return aufloesung_; }

  private:
    friend struct Pruefzugang;  // tests reach the operations directly
    class Eintritt;

    // Lifecycle.
    void UserControl_Initialize();
    void UserControl_Show();
    void UserControl_Hide();
    void UserControl_Click();
    void UserControl_Terminate();
    void UserControl_Resize();

    // Activation, at once: only from outside any operation (SetStartNachVorgang defers to here).
    void SetStartSofort(bool wert);
    void MaxStellenAusGrenzen(Vorgang& v);

    // Value entry.
    void UmStr(const int16_t& Formatieren);
    void UmVal();
    void Taste_MouseDown(int16_t Index);
    void TastePunkt_MouseDown();
    void TasteDel_MouseDown();
    void TastePlMi_MouseDown();
    void Tasten0bis9(const int16_t& Ziffer);
    void TastenAnzeigen();

    // Commit, cancel and stepping.
    void Wertkontrolle(const int16_t& Begrenzen);
    void TasteOk_Click();
    void ESC_MouseDown();
    void TasteOk_LostFocus();
    void Plus1_MouseDown();
    void Plus1_MouseUp();
    void Minus1_MouseDown();
    void Minus1_MouseUp();
    void Zaehlintervall_Timer();
    void TasteOk_KeyDown(const int16_t& KeyCode, int16_t Shift);
    void TasteOk_KeyUp(const int16_t& KeyCode, int16_t Shift);
    bool Zurueckschreiben();
    void ZaehlenBeginnen(const char* name, int16_t Zustand::*flagge);
    void ZaehlenBeenden(const char* name, int16_t Zustand::*flagge);

    // Plumbing.
    void ErzeugeKinder();
    // Every child was made; a keypad missing one is never wired, initialized or terminated.
    bool Vollstaendig() const;
    void Verdrahte();
    void Nachholen();
    void Ausloesen(const std::vector<std::function<void()>>& handler);
    // The back end's locale separator, which conversions take (the separator the keypad shows
    // and types is KommaZeichen's).
    std::string Dezimaltrenner() const;
    // A member of the bound field; fails with failure::kObjectNotSet while nothing is bound.
    Variant Feld(const char* member) const;
    void FeldSetzen(const char* member, const Variant& wert) const;
    double DecPoint() const;

    std::shared_ptr<Backend> backend_;
    Optionen optionen_;
    int16_t aufloesung_ = 0;
    Zustand z;

    std::shared_ptr<Surface> UserControl;
    std::shared_ptr<PictureBox> Eingabe;
    std::shared_ptr<Button> Plus1;
    std::shared_ptr<Button> ESC;
    std::array<std::shared_ptr<Button>, 10> Taste;
    std::shared_ptr<Button> TasteOk;
    std::shared_ptr<Button> Minus1;
    std::shared_ptr<Timer> Zaehlintervall;
    std::shared_ptr<Button> TasteDel;
    std::shared_ptr<Button> TastePunkt;
    std::shared_ptr<Button> TastePlMi;
    std::shared_ptr<Label> Warnung;
    std::shared_ptr<Label> Ausgabe;

    std::vector<std::function<void()>> beiFertig_;
    std::vector<std::function<void()>> beiAenderung_;

    int tiefe_ = 0;                               // operations running on this instance
    std::vector<std::function<void()>> spaeter_;  // host actions made while one ran
    bool beendet_ = false;                        // terminated: no more notifications
    // An entry runs from its activation to its end by OK's commit, ESC or Start = False. Its end
    // holds until the next activation, with or without a field bound in between.
    bool eingabeLaeuft_ = false;
    // The field's value could not be read at activation: the entry has no old value, so any value
    // OK commits is a change, and an OK with nothing entered ends the entry as ESC does.
    bool ohneAltwert_ = false;
    bool NichtsEingegeben() const;
};

}  // namespace kelvo
