#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Keypad.h"

namespace kelvo::hostile {

// The Qt front ends of this build by name: "widget", and "quick" where Qt Quick was found.
std::vector<std::string> FrontEnds();

// A host screen of the named front end; nothing for a name not built.
std::unique_ptr<HostScreen> MakeScreen(const std::string& front);

}  // namespace kelvo::hostile
