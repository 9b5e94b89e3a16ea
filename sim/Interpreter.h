#pragma once

#include <ostream>

#include "LineReader.h"

namespace kelvo::sim {

inline constexpr int kScriptRan = 0;
inline constexpr int kBadScript = 2;

// Runs a script line by line on a fresh session; the transcript goes to `out`, a bad line's
// message to `err`. Returns kScriptRan, or kBadScript when a line stopped the run: a bad line,
// one that cannot be read or is too long, or a lack of memory anywhere.
int RunScript(LineReader& in, std::ostream& out, std::ostream& err, bool echo);

}  // namespace kelvo::sim
