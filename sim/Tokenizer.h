#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvo::sim {

// The tokens of one script line, none for a blank line or a comment. Tokens are separated by
// spaces or tabs; a double-quoted stretch keeps its blanks and loses its quotes, with \" and \\ as
// its only escapes. Fails with a ScriptError on an unterminated quote.
std::vector<std::string> Tokenize(std::string_view line);

}  // namespace kelvo::sim
