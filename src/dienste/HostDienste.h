#pragma once

#include <filesystem>

#include "dienste/ProtokollFehlerDienst.h"
#include "dienste/TabellenParameterDienst.h"
#include "dienste/VerzeichnisPfadDienst.h"
#include "platform/Export.h"

namespace kelvo {

// What a host needs to give the keypad its services in one call.
struct DienstEinstellungen {
    std::filesystem::path bilder;                // the keypad's pictures lie under it
    TabellenParameterDienst::Tabelle parameter;  // the host parameters
    Protokoll protokoll;                         // error reports; standard error when empty
};

// Registers the ready path, parameter and error services for every user-interface thread;
// replaces what was registered before.
KELVO_EXPORT void RegistriereDienste(DienstEinstellungen einstellungen);

}  // namespace kelvo
