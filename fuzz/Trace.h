#pragma once

#include <string>

#include "OpStream.h"

namespace kelvo::fuzz {

// One step as a line of the host script language, as far as it has words for it; the harness's
// own steps take the words the seed converter reads. With KELVO_FUZZ_TRACE set in the environment
// the harness prints every step it plays, so a crash reads as the script that made it.
std::string Describe(const Step& step);

}  // namespace kelvo::fuzz
