#include "Interpreter.h"

#include <string>

#include "Commands.h"
#include "ScriptError.h"
#include "Tokenizer.h"

namespace kelvo::sim {

namespace {

CommandTable AllCommands() {
    CommandTable table;
    AddHostCommands(table);
    AddFaultCommands(table);
    AddInstanceCommands(table);
    AddInputCommands(table);
    AddDumpCommand(table);
    return table;
}

void RunLine(Session& session, const CommandTable& commands, const std::string& line) {
    const auto tokens = Tokenize(line);
    if (tokens.empty()) {
        return;
    }
    const auto it = commands.find(tokens[0]);
    if (it == commands.end()) {
        throw ScriptError("unknown command '" + tokens[0] + "'");
    }
    it->second(session, Arguments(tokens).subspan(1));
}

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, bool echo) {
    const CommandTable commands = AllCommands();
    Session session(out);
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (echo) {
            session.transcript.Line("> " + line);
        }
        try {
            RunLine(session, commands, line);
        } catch (const ScriptError& e) {
            session.transcript.Flush();
            err << "sim: line " << number << ": " << e.what() << '\n';
            return kBadScript;
        }
    }
    return kScriptRan;
}

}  // namespace kelvo::sim
