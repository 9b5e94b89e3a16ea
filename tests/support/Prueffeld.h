#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/MGlobal.h"
#include "control/Eingabemaske.h"
#include "control/WertFeld.h"
#include "headless/HeadlessBackend.h"
#include "headless/HeadlessPlatform.h"
#include "support/Dienste.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {

// A keypad on the in-memory back end with the test's host services, a fresh module state and a
// bound-field object at hand. The separator is "," unless a test sets another.
class Prueffeld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the keypad (creation lays it out for the "parameter<.aufloesung>" given so far).
    void Erzeuge();
    // A field with these members bound and opened; the keypad is shown afterwards.
    void Oeffne(Variant value, Variant decPoint, Variant min, Variant max,
                const std::string& typ = "Feld");
    // The same with a field of the test's own making, which becomes `feld`.
    void Oeffne(std::shared_ptr<WertFeld> eigenes, Variant value, Variant decPoint, Variant min,
                Variant max);

    // Mouse down and up on a key as the platform delivers it; "ok" is a click.
    // Keys: "0".."9", "punkt", "del", "plmi", "plus1", "minus1", "ok", "esc".
    bool Druecke(const std::string& taste);
    void Tippe(const std::string& tasten);  // a press for each character: digits, ',' and '<'
    headless::HeadlessButton& Knopf(const std::string& name);
    headless::HeadlessLabel& Etikett(const std::string& name);

    Zustand& Z() { return Pruefzugang::Z(*maske); }
    const std::string& Anzeige() { return Z().Anzeigetext; }
    Dienste& Host() { return Aktuell(); }

    headless::HeadlessPlatform plattform;
    std::shared_ptr<headless::HeadlessBackend> fenster;
    std::shared_ptr<Eingabemaske> maske;
    std::shared_ptr<WertFeld> feld;
};

}  // namespace kelvo::test
