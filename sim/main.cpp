#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "Interpreter.h"
#include "LineReader.h"
#include "ScriptError.h"

namespace {

constexpr const char* kUsage = "usage: eingabemaske-sim [--echo] [FILE]";

int Refuse(const std::string& message) {
    std::cerr << "sim: " << message << '\n' << kUsage << '\n';
    return kelvo::sim::kBadScript;
}

int Run(int argc, char** argv) {
    bool echo = false;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--echo") {
            echo = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Refuse("unknown option " + kelvo::sim::QuotedToken(arg));
        } else if (file) {
            return Refuse("more than one FILE");
        } else {
            file = arg;
        }
    }
    if (!file) {
        kelvo::sim::LineReader in(STDIN_FILENO, "standard input");
        return kelvo::sim::RunScript(in, std::cout, std::cerr, echo);
    }
    const std::string name = kelvo::sim::QuotedToken(*file);
    const int fd = open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "sim: cannot read " << name << ": " << std::strerror(errno) << '\n';
        return kelvo::sim::kBadScript;
    }
    kelvo::sim::LineReader in(fd, name);
    const int code = kelvo::sim::RunScript(in, std::cout, std::cerr, echo);
    close(fd);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "sim: out of memory\n";
    }
    return kelvo::sim::kBadScript;
}
