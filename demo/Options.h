#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelvo::demo {

// What the command line asks for.
struct Options {
    int width = 1024;                                         // the host screen's width
    std::vector<std::pair<std::string, std::string>> params;  // --param NAME=VALUE, in order
    std::vector<std::filesystem::path> paramFiles;            // --params FILE, in order
    std::optional<std::filesystem::path> tourDir;             // --tour DIR
    std::optional<std::filesystem::path> assets;              // --assets DIR
    std::optional<std::string> modbus;                        // --modbus HOST:PORT
    std::optional<std::filesystem::path> map;                 // --map FILE
    bool help = false;
};

// A command line the demo cannot follow.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

// The program's arguments, its name first, once Qt has taken its own (-platform and the like).
Options ParseOptions(const QStringList& arguments);

// Whether the arguments ask for the tour; read before Qt starts, as the tour picks the platform.
bool AsksForTour(int argc, char** argv);

// The screen height that belongs to a width the keypad knows (800, 1024, 1280).
int HeightFor(int width);

}  // namespace kelvo::demo
