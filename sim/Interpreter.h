#pragma once

#include <istream>
#include <ostream>

namespace kelvo::sim {

inline constexpr int kScriptRan = 0;
inline constexpr int kBadScript = 2;

// Runs a script line by line on a fresh session; the transcript goes to `out`, a bad line's
// message to `err`. Returns kScriptRan, or kBadScript when a line stopped the run.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, bool echo);

}  // namespace kelvo::sim
