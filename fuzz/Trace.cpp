#include "Trace.h"

#include <cstdio>

#include "Value.h"

namespace kelvo::fuzz {

namespace {

template <size_t N>
std::string Name(const std::array<std::string_view, N>& names, size_t i) {
    return std::string(names[i % N]);
}

// Texts are quoted, with anything unprintable as \xNN, so a trace shows exactly what was given.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Shown(const Value& v) {
    if (!v.fails && v.variant.Type() == VarType::String) {
        return "BSTR:" + Quoted(v.variant.AsString());
    }
    return sim::FormatValue({v.variant, v.fails});
}

std::string Number(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", x);
    return buffer;
}

std::string Slot(uint8_t b) {
    return b % 2 ? "b" : "a";
}

std::string Operands(const Step& s) {
    const auto& b = s.bytes;
    auto access = [&](uint8_t how, const char* set) {
        return std::string(how & 2 ? "heal " : "fail ") + (how & 1 ? set : "get");
    };
    switch (s.op) {
        case Op::Locale:
            return b[0] % 2 ? "." : ",";
        case Op::Twips:
        case Op::Resize:
            return Number(s.floats[0]) + " " + Number(s.floats[1]);
        case Op::Param:
            return (b[0] < kParams.size() ? std::string(kParams[b[0]]) : Quoted(s.text)) + " " +
                   Shown(s.values[0]);
        case Op::Path:
            return Name(kPathModeNames, b[0]);
        case Op::Missing:
            return b[0] % 3 == 0 ? "heal" : b[0] % 3 == 1 ? "all" : Quoted(s.text);
        case Op::Field: {
            std::string line = b[0] % 2 ? "library " : "";
            line += "class=" + Quoted(s.text);
            for (size_t i = 0; i < s.values.size(); ++i) {
                line += " " + std::string(kMembers[i]) + "=" + Shown(s.values[i]);
            }
            return line;
        }
        case Op::Set:
            return Name(kMembers, b[0]) + "=" + Shown(s.values[0]);
        case Op::FieldFault:
            return Name(kMembers, b[0]) + " " + access(b[1], "put") + " " +
                   Name(kThrowKindNames, (b[1] >> 2) % 3);
        case Op::ChildFault:
            return std::string(ChildName(b[0] % kChildCount)) + "." + Name(kProperties, b[1]) +
                   " " + access(b[2], "set") + " " +
                   std::to_string(kFailureNumbers[b[3] % kFailureNumbers.size()]);
        case Op::Create:
            return Slot(b[0]) +
                   (b[1] ? " resolution=" +
                               std::to_string(kResolutions[(b[1] - 1) % kResolutions.size()])
                         : "");
        case Op::Use:
            return Slot(b[0]);
        case Op::Bind:
            return b[0] % 2 ? "none" : "";
        case Op::Start:
            return b[0] % 2 ? "true" : "false";
        case Op::Rahmen:
            return Shown(s.values[0]) + " " + Shown(s.values[1]) + " " + Shown(s.values[2]) + " " +
                   std::to_string(static_cast<int16_t>(s.number));
        case Op::Down:
        case Op::Up:
        case Op::Press:
            return Name(kKeys, b[0]);
        case Op::KeyDown:
        case Op::KeyUp:
            return std::to_string(b[0]) + (b[1] ? " shift=" + std::to_string(b[1]) : "");
        case Op::Focus:
            return b[0] % (kButtons.size() + 1) < kButtons.size() ? Name(kButtons, b[0] % 18)
                                                                  : "none";
        case Op::Wait:
            return std::to_string(WaitMilliseconds(s));
        case Op::Services:
            return std::string(b[0] % 2 ? "parameter " : "error ") + Name(kServiceModeNames, b[1]);
        case Op::Automation: {
            std::string line = std::to_string(b[0]) + " art=" + std::to_string(b[1] % 4) +
                               " name=" + Quoted(s.text);
            for (size_t i = 0; i < b[2] % (s.values.size() + 1); ++i) {
                line += " " + Shown(s.values[i]);
            }
            return line;
        }
        case Op::Hook:
            return Name(kTriggerNames, b[0]) + " " + Name(kActionNames, b[1]) + " " + Slot(b[2]);
        default:
            return "";
    }
}

}  // namespace

std::string Describe(const Step& step) {
    const std::string operands = Operands(step);
    const std::string name(kOpNames.at(static_cast<size_t>(step.op)));
    return operands.empty() ? name : name + " " + operands;
}

}  // namespace kelvo::fuzz
