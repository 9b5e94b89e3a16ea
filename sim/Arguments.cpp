#include <cmath>

#include "Commands.h"
#include "Numbers.h"
#include "ScriptError.h"

namespace kelvo::sim {

void ExpectCount(Arguments args, size_t count, const char* usage) {
    if (args.size() != count) {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

int64_t IntegerArgument(const std::string& token, int64_t low, int64_t high, const char* what) {
    const auto n = ReadInteger(token, low, high);
    if (!n) {
        throw ScriptError("bad " + std::string(what) + " " + QuotedToken(token) +
                          ": an integer from " + std::to_string(low) + " to " +
                          std::to_string(high) + " is needed");
    }
    return *n;
}

double NumberArgument(const std::string& token, const char* what) {
    const auto x = ReadReal(token);
    if (!x || !std::isfinite(*x)) {
        throw ScriptError("bad " + std::string(what) + " " + QuotedToken(token) +
                          ": a number is needed");
    }
    return *x;
}

bool ChoiceArgument(const std::string& token, const char* yes, const char* no, const char* usage) {
    if (token == yes || token == no) {
        return token == yes;
    }
    throw ScriptError(std::string("usage: ") + usage);
}

}  // namespace kelvo::sim
