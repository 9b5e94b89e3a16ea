#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <initializer_list>
#include <memory>
#include <string>

#include "HostileField.h"
#include "HostileServices.h"
#include "Input.h"
#include "Keypad.h"

namespace kelvo::hostile {

// How the host deletes a keypad.
enum class Art { Delete, DeleteLater };
const char* Name(Art art);
void Loesche(Keypad& k, Art art);

// What a test of keypads on one host screen stands on: the hostile services, answering from its
// settings; a screen of the named front end at the width 1280, with the operator's input at its
// window; and fields from 0 to 999 without decimals.
class Schirmprobe : public ::testing::Test {
  protected:
    void Aufbauen(const std::string& front);
    // Deletes the keypads that still stand, with every deletion still waiting.
    void Abbauen(std::initializer_list<Keypad*> keypads);

    std::unique_ptr<Keypad> Erzeuge(Signals heard) {
        return schirm->Create(meldungen, std::move(heard));
    }
    static std::shared_ptr<HostileField> Feld(int32_t wert);
    // Binds the field, opens the entry and shows the keypad.
    static void Oeffne(Keypad& k, const std::shared_ptr<HostileField>& feld);
    // The middle of a key, in the window.
    QPoint Mitte(const Keypad& k, const char* taste) const;
    // What the keypad writes into a new field when the operator clicks 3 and OK.
    Variant DreiUndOk(Keypad& k);

    ServiceSettings einstellungen;
    std::shared_ptr<HostileMessages> meldungen = std::make_shared<HostileMessages>(einstellungen);
    std::unique_ptr<HostScreen> schirm;
    std::unique_ptr<Input> eingabe;
};

}  // namespace kelvo::hostile
