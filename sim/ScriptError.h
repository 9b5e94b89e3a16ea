#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvo::sim {

// A line the sim cannot run: the run stops there and the message names what is wrong.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The most of a token that a message quotes.
inline constexpr size_t kQuotedLength = 80;

// A token as messages quote it: in single quotes, cut after kQuotedLength characters (never inside
// a UTF-8 sequence) and then marked "...", so that a bad token of megabytes does not come back
// whole.
inline std::string QuotedToken(std::string_view token) {
    if (token.size() <= kQuotedLength) {
        return "'" + std::string(token) + "'";
    }
    size_t end = kQuotedLength;
    while (end > 0 && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80) {
        --end;
    }
    return "'" + std::string(token.substr(0, end)) + "...'";
}

}  // namespace kelvo::sim
