#pragma once

#include <map>
#include <string>

#include "FuzzField.h"
#include "OpStream.h"

namespace kelvo::fuzz {

// How the host's services behave at the moment, as the input sets it.
struct ServiceSettings {
    ServiceMode error = ServiceMode::Works;
    ServiceMode parameter = ServiceMode::Works;
    PathMode path = PathMode::Works;
    std::map<std::string, Value> parameters;
};

// Registers the harness's services with the library, once per process. They act on the settings
// and tell the ears given here, which the running input sets (null between inputs).
void RegisterServices();
void ServeFor(ServiceSettings* settings, HostEars* ears);

}  // namespace kelvo::fuzz
