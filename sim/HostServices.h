#pragma once

#include "Transcript.h"
#include "dienste/EinstellbareDienste.h"

namespace kelvo::sim {

// Registers the test hosts' services for the script: what the script tells them is in `host`,
// a failing call fails as a value read by the sim does, and error reports and CloseMe calls are
// printed to the transcript. Both must live as long as the keypad does.
void RegisterHostServices(EinstellbareDienste& host, Transcript& transcript);

}  // namespace kelvo::sim
