#include "support/Dienste.h"

namespace kelvo::test {

namespace {

Dienste& Speicher() {
    static Dienste dienste;
    return dienste;
}

struct Registrierung {
    Registrierung() { RegistriereDienste(); }
};

}  // namespace

void RegistriereDienste() {
    RegistriereEinstellbareDienste(Speicher());
}

Dienste& Aktuell() {
    static Registrierung registrierung;
    return Speicher();
}

// The same object afresh, so that the registered factories keep reaching it.
void Neu() {
    Aktuell();
    Speicher() = Dienste{};
}

}  // namespace kelvo::test
