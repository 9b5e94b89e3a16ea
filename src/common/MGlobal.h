#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/Dienste.h"
#include "platform/Dispatch.h"
#include "platform/Export.h"

namespace kelvo {

// The shared module state: one copy per user-interface thread, shared by every control on it.
struct KELVO_EXPORT ModulZustand {
    // Error reporting.
    std::shared_ptr<Dispatch> FehlerObjekt;
    int16_t FehlerZaehler = 0;  // 0 exactly when no service is held
    std::string MeldungU;
    int16_t MeldungB = kFalse;
    int32_t MeldungF = 0;

    // Resolution and scaling.
    int16_t Aufloesung = 0;
    std::string AufloesungText;
    float FaktorX = 0;
    float FaktorY = 0;
    float TwipX = 0;
    float TwipY = 0;
    int16_t Arabisch = kFalse;

    // Host services, created at first use.
    std::shared_ptr<PfadDienst> PfadObjekt;
    std::shared_ptr<ParameterDienst> ParameterObjekt;
};

KELVO_EXPORT ModulZustand& MGlobal();

// Starts this thread's module state afresh, as a new thread would find it. Services already held
// are dropped without CloseMe.
KELVO_EXPORT void MGlobalZuruecksetzen();

// The report text for a failure of the named operation, from the module's report fields.
KELVO_EXPORT std::string Meldungstext(const std::string& vorgang);

// Hands a failure to the thread's error service, creating the service with the first report.
// Never fails: a report that cannot be delivered is lost.
KELVO_EXPORT void ErrMessage(double nummer, const std::string& beschreibung,
                             const std::string& quelle, const std::string& vorgang) noexcept;

}  // namespace kelvo
