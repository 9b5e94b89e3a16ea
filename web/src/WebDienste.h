#pragma once

#include <emscripten/val.h>

#include "painted/Host.h"

// The page's services for the keypads of the page: its parameters, its pictures and its error
// service, given once to the module (KelvoEingabemaske.dienste in the package) and asked by
// every keypad, as a host's services are.
namespace kelvo::web {

// Registers the page's services: `dienste` holds the functions parameter(name), bild(name) and
// fehler(report) of the element's script.
void RegistriereDienste(emscripten::val dienste);

// The platform services of one keypad: 15 twips to the CSS pixel, the separator the page gives,
// pictures the page has loaded, the page's message box.
painted::Services WebServices(emscripten::val host, std::string separator);

}  // namespace kelvo::web
