#include "common/MGlobal.h"

#include <array>

#include "common/DienstErzeugung.h"

namespace kelvo {

namespace {
thread_local ModulZustand modul;
}  // namespace

ModulZustand& MGlobal() {
    return modul;
}

void MGlobalZuruecksetzen() {
    modul = ModulZustand{};
}

std::string Meldungstext(const std::string& vorgang) {
    const auto& m = MGlobal();
    return "###U:" + m.MeldungU + "### ###B:" + (m.MeldungB == kTrue ? "true" : "false") +
           "### ###F:" + std::to_string(m.MeldungF) + "###" + vorgang;
}

void ErrMessage(double nummer, const std::string& beschreibung, const std::string& quelle,
                const std::string& vorgang) noexcept {
    try {
        auto& m = MGlobal();
        bool erster = false;
        // A count without a service (module state set from outside) starts over rather than
        // calling nothing.
        if (m.FehlerZaehler == 0 || !m.FehlerObjekt) {
            m.FehlerObjekt = ErzeugeFehlerDienst();
            m.FehlerZaehler = 0;
            erster = true;
        }
        std::array<Variant, 5> argumente = {Variant(nummer), Variant(beschreibung), Variant(quelle),
                                            Variant(Meldungstext(vorgang)),
                                            Variant::Boolean(erster)};
        // The count follows the service held, so a failing call still counts as made.
        auto dienst = m.FehlerObjekt;
        if (m.FehlerZaehler < INT16_MAX) {
            ++m.FehlerZaehler;
        }
        dienst->Call("ErrMessage", argumente);
    } catch (...) {
        // Nowhere left to report to: the failure of reporting itself is dropped.
    }
}

}  // namespace kelvo
