#include "Transcript.h"

namespace kelvo::sim {

void Transcript::Line(const std::string& text) {
    if (open_) {
        out_ << text << '\n';
    }
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

const char* BoolText(bool b) {
    return b ? "true" : "false";
}

}  // namespace kelvo::sim
