#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "OpStream.h"
#include "ScriptError.h"
#include "Tokenizer.h"
#include "Value.h"

// Turns host scripts (the language of eingabemaske-sim) into fuzz inputs, so that every transcript
// the project keeps becomes a seed: kelvo_fuzz_seed OUTDIR SCRIPT... writes OUTDIR/NAME.seed for
// each SCRIPT. Lines the harness has no step for (dump) are left out, and so is a line it cannot
// read. Three additions reach what only the harness plays, for the seeds of its own:
//   field library ...                   the field is the library's WertFeld
//   service error|parameter MODE        MODE one of kServiceModeNames
//   hook TRIGGER ACTION [a|b]           the host acts once when TRIGGER comes
//   automation CALL ART NAME [VALUE...] a call of the automation object (see Session::Automate)
namespace kelvo::fuzz {

namespace {

using Tokens = std::vector<std::string>;

Value ScriptValue(const std::string& token) {
    const sim::ScriptValue v = sim::ParseValue(token);
    return {v.value, v.fails};
}

template <size_t N>
uint8_t Index(const std::array<std::string_view, N>& names, const std::string& name) {
    const size_t i = IndexOf(names, name);
    if (i == N) {
        throw sim::ScriptError("unknown name " + name);
    }
    return static_cast<uint8_t>(i);
}

uint8_t Slot(const Tokens& t, size_t i) {
    return t.size() > i && t[i] != "a" ? 1 : 0;
}

uint8_t Child(const std::string& name) {
    for (size_t i = 0; i < kChildCount; ++i) {
        if (ChildName(i) == name) {
            return static_cast<uint8_t>(i);
        }
    }
    throw sim::ScriptError("unknown child " + name);
}

// A member=value token split in two.
std::pair<std::string, std::string> Assignment(const std::string& token) {
    const auto eq = token.find('=');
    if (eq == std::string::npos) {
        throw sim::ScriptError("no value in " + token);
    }
    return {token.substr(0, eq), token.substr(eq + 1)};
}

Step FieldStep(const Tokens& t) {
    Step s{Op::Field, {0}, {}, 0, "KTRVAROUT", {}};
    std::map<std::string, Value> members;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i] == "library") {
            s.bytes[0] = 1;
            continue;
        }
        const auto [name, value] = Assignment(t[i]);
        if (name == "class") {
            s.text = value;
        } else {
            Index(kMembers, name);
            members[name] = ScriptValue(value);
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        s.values.push_back(members[std::string(kMembers[i])]);
    }
    return s;
}

// fail|heal field.MEMBER.get|put, or fail|heal CHILD.PROPERTY.get|set
Step FaultStep(const Tokens& t) {
    const std::string& what = t.at(1);
    const auto first = what.find('.');
    const auto last = what.rfind('.');
    const std::string owner = what.substr(0, first);
    const std::string member = what.substr(first + 1, last - first - 1);
    const auto how =
        static_cast<uint8_t>((what.substr(last + 1) != "get" ? 1 : 0) | (t[0] == "heal" ? 2 : 0));
    if (owner == "field") {
        return {Op::FieldFault, {Index(kMembers, member), how}, {}, 0, {}, {}};
    }
    return {Op::ChildFault, {Child(owner), Index(kProperties, member), how, 0}, {}, 0, {}, {}};
}

Step LineStep(const Tokens& t) {
    static const std::map<std::string, Op> plain = {
        {"show", Op::Show}, {"hide", Op::Hide},           {"click", Op::Click},
        {"tick", Op::Tick}, {"terminate", Op::Terminate}, {"komma", Op::Komma}};
    static const std::map<std::string, Op> keys = {
        {"down", Op::Down}, {"up", Op::Up}, {"press", Op::Press}};
    const std::string& c = t[0];
    auto number = [&](size_t i) { return static_cast<uint16_t>(std::stol(t.at(i))); };
    if (const auto it = plain.find(c); it != plain.end()) {
        return {it->second, {}, {}, 0, {}, {}};
    }
    if (const auto k = keys.find(c); k != keys.end()) {
        return {k->second, {Index(kKeys, t.at(1))}, {}, 0, {}, {}};
    }
    if (c == "locale") {
        return {Op::Locale, {static_cast<uint8_t>(t.at(1) == "." ? 1 : 0)}, {}, 0, {}, {}};
    }
    if (c == "twips" || c == "resize") {
        return {c == "twips" ? Op::Twips : Op::Resize,
                {},
                {std::stof(t.at(1)), std::stof(t.at(2))},
                0,
                {},
                {}};
    }
    if (c == "param") {
        const auto i = static_cast<uint8_t>(IndexOf(kParams, t.at(1)));
        return {Op::Param, {i}, {}, 0, t[1], {ScriptValue(t.at(2))}};
    }
    if (c == "path") {
        return {Op::Path, {Index(kPathModeNames, t.at(1))}, {}, 0, {}, {}};
    }
    if (c == "missing") {
        return {Op::Missing, {static_cast<uint8_t>(t.at(1) == "all" ? 1 : 2)}, {}, 0, t[1], {}};
    }
    if (c == "field") {
        return FieldStep(t);
    }
    if (c == "set") {
        const auto [member, value] = Assignment(t.at(1));
        return {Op::Set, {Index(kMembers, member)}, {}, 0, {}, {ScriptValue(value)}};
    }
    if (c == "fail" || c == "heal") {
        return FaultStep(t);
    }
    if (c == "create") {
        return {Op::Create, {Slot(t, 1), 0}, {}, 0, {}, {}};
    }
    if (c == "use") {
        return {Op::Use, {Slot(t, 1)}, {}, 0, {}, {}};
    }
    if (c == "bind") {
        return {Op::Bind, {static_cast<uint8_t>(t.size() > 1 && t[1] == "none")}, {}, 0, {}, {}};
    }
    if (c == "start") {
        return {Op::Start, {static_cast<uint8_t>(t.at(1) == "true")}, {}, 0, {}, {}};
    }
    if (c == "rahmen") {
        return {Op::Rahmen, {}, {},
                number(4),  {}, {ScriptValue(t.at(1)), ScriptValue(t.at(2)), ScriptValue(t.at(3))}};
    }
    if (c == "keydown" || c == "keyup") {
        return {c == "keydown" ? Op::KeyDown : Op::KeyUp,
                {static_cast<uint8_t>(number(1)), 0},
                {},
                0,
                {},
                {}};
    }
    if (c == "focus") {
        const auto none = static_cast<uint8_t>(kButtons.size());
        return {Op::Focus, {t.at(1) == "none" ? none : Index(kButtons, t[1])}, {}, 0, {}, {}};
    }
    if (c == "wait") {
        return {Op::Wait, {}, {}, static_cast<uint16_t>(std::min(std::stol(t.at(1)), 65535L)),
                {},       {}};
    }
    if (c == "service") {
        return {Op::Services,
                {static_cast<uint8_t>(t.at(1) == "parameter"), Index(kServiceModeNames, t.at(2))},
                {},
                0,
                {},
                {}};
    }
    if (c == "hook") {
        return {Op::Hook, {Index(kTriggerNames, t.at(1)), Index(kActionNames, t.at(2)), Slot(t, 3)},
                {},       0,
                {},       {}};
    }
    if (c == "automation") {
        Step s{Op::Automation,
               {static_cast<uint8_t>(number(1)), static_cast<uint8_t>(number(2)), 0},
               {},
               0,
               t.at(3),
               {}};
        for (size_t i = 4; i < t.size() && s.values.size() < 4; ++i) {
            s.values.push_back(ScriptValue(t[i]));
        }
        s.bytes[2] = static_cast<uint8_t>(s.values.size());
        s.values.resize(4);
        return s;
    }
    throw sim::ScriptError("no step for " + c);
}

std::vector<uint8_t> Convert(std::istream& script) {
    Writer w;
    std::string line;
    while (std::getline(script, line)) {
        try {
            const Tokens tokens = sim::Tokenize(line);
            if (tokens.empty()) {
                continue;
            }
            Step step = LineStep(tokens);
            // A wait longer than one op may wait is several.
            for (; step.op == Op::Wait && step.number > kLongestWait; step.number -= kLongestWait) {
                w.WriteStep({Op::Wait, {}, {}, kLongestWait, {}, {}});
            }
            w.WriteStep(step);
        } catch (const std::exception&) {
            // A line the harness cannot play is left out; the rest of the script still seeds.
        }
    }
    return w.Bytes();
}

}  // namespace

}  // namespace kelvo::fuzz

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kelvo_fuzz_seed OUTDIR SCRIPT...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        std::ifstream script(argv[i]);
        if (!script) {
            std::cerr << "kelvo_fuzz_seed: cannot read " << argv[i] << "\n";
            return 2;
        }
        const auto bytes = kelvo::fuzz::Convert(script);
        const auto name = std::filesystem::path(argv[i]).stem().string() + ".seed";
        std::ofstream(out / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
