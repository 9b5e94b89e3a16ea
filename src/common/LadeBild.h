#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/Widgets.h"

namespace kelvo {

// Loads a picture named relative to the host's directories. When that fails, for a missing or
// unreadable file as for a name the path service refuses, the operator is told in a message box
// and no picture is returned; nothing is reported to the error service.
PictureHandle LadeBild(const std::string& Datei, Backend& plattform);

}  // namespace kelvo
