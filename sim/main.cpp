#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "Interpreter.h"

namespace {

constexpr const char* kUsage = "usage: eingabemaske-sim [--echo] [FILE]";

// The whole file, or nothing when it cannot be opened or read (a folder opens but cannot be read).
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    try {
        std::string content((std::istreambuf_iterator<char>(stream)), {});
        if (stream.bad()) {
            return std::nullopt;
        }
        return content;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

int Refuse(const std::string& message) {
    std::cerr << "sim: " << message << '\n' << kUsage << '\n';
    return kelvo::sim::kBadScript;
}

}  // namespace

int main(int argc, char** argv) {
    bool echo = false;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--echo") {
            echo = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Refuse("unknown option '" + arg + "'");
        } else if (file) {
            return Refuse("more than one FILE");
        } else {
            file = arg;
        }
    }
    if (!file) {
        return kelvo::sim::RunScript(std::cin, std::cout, std::cerr, echo);
    }
    const auto content = ReadFile(*file);
    if (!content) {
        std::cerr << "sim: cannot read '" << *file << "'\n";
        return kelvo::sim::kBadScript;
    }
    std::istringstream script(*content);
    return kelvo::sim::RunScript(script, std::cout, std::cerr, echo);
}
