#include "Interpreter.h"

#include <exception>
#include <new>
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
        throw ScriptError("unknown command " + QuotedToken(tokens[0]));
    }
    it->second(session, Arguments(tokens).subspan(1));
}

}  // namespace

int RunScript(LineReader& in, std::ostream& out, std::ostream& err, bool echo) {
    long number = 0;
    // Whatever stops a run is told on standard error, with the line it stopped at; nothing the
    // script or the machine does ends the sim without a word.
    auto stop = [&](const char* what) {
        out.flush();
        if (number > 0) {
            err << "sim: line " << number << ": " << what << '\n';
        } else {
            err << "sim: " << what << '\n';
        }
        return kBadScript;
    };
    try {
        const CommandTable commands = AllCommands();
        Session session(out);
        std::string line;
        while (++number, in.Next(line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (echo) {
                session.transcript.Line("> " + line);
            }
            RunLine(session, commands, line);
        }
    } catch (const ScriptError& e) {
        return stop(e.what());
    } catch (const std::bad_alloc&) {
        return stop("out of memory");
    } catch (const std::exception& e) {
        return stop(e.what());
    } catch (...) {
        return stop("an unknown failure");
    }
    return kScriptRan;
}

}  // namespace kelvo::sim
