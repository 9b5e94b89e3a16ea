#pragma once

#include <map>
#include <string>

#include "Transcript.h"
#include "Value.h"

namespace kelvo::sim {

// What the script has told the host's services.
struct HostSettings {
    std::map<std::string, ScriptValue> parameters;  // an unset name gives EMPTY
    bool pathFails = false;
};

// The path service's rule: "/hmi/" + the relative name, every "\" turned into "/".
std::string HostPath(const std::string& name);

// Registers the sim's parameter, path and error services; they read the settings and print error
// reports and CloseMe calls to the transcript. Both must live as long as the keypad does.
void RegisterHostServices(const HostSettings& settings, Transcript& transcript);

}  // namespace kelvo::sim
