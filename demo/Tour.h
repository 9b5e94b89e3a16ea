#pragma once

#include <filesystem>

#include "ErrorReports.h"
#include "HostParameters.h"

namespace kelvo::demo {

// A scripted operator session on the screen, offscreen: it touches fields and keys as a finger
// would, saves a PNG of the whole screen after each step into `dir` with a transcript, and
// returns 0 only if every field ends with the value expected and nothing went wrong on the way.
int RunTour(const std::filesystem::path& dir, int width, HostParameters& parameters,
            ErrorReports& reports, const std::filesystem::path& assets);

}  // namespace kelvo::demo
