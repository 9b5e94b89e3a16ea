#include "Tokenizer.h"

#include "ScriptError.h"

namespace kelvo::sim {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Appends the quoted stretch that starts at `i` (on its opening quote) and returns the index
// after its closing quote.
size_t ReadQuoted(std::string_view line, size_t i, std::string& token) {
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            return i + 1;
        }
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            ++i;
        }
        token += line[i];
    }
    throw ScriptError("unterminated quote");
}

}  // namespace

std::vector<std::string> Tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    if (i < line.size() && line[i] == '#') {
        return tokens;
    }
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        std::string token;
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] == '"') {
                i = ReadQuoted(line, i, token);
            } else {
                token += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace kelvo::sim
