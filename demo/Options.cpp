#include "Options.h"

#include <cstring>

namespace kelvo::demo {

const char* const kUsage =
    "usage: kelvo-demo [--aufloesung 800|1024|1280] [--param NAME=VALUE]... [--params FILE]...\n"
    "                  [--assets DIR] [--tour DIR] [--modbus HOST:PORT --map FILE]\n"
    "                  [Qt options such as -platform vnc]\n"
    "\n"
    "  --aufloesung W   screen width 800, 1024 (default) or 1280; the window is W x 600, 768\n"
    "                   or 1024 and the keypad gets W as \"parameter<.aufloesung>\"\n"
    "  --param N=V      a host parameter, e.g. --param 'parameter<.fph_vor>=True'\n"
    "  --params FILE    host parameters from NAME=VALUE lines (# starts a comment)\n"
    "  --assets DIR     the keypad's pictures (DIR/Standard/OK_1024.gif and so on)\n"
    "  --tour DIR       run a scripted operator session offscreen, save screenshots and a\n"
    "                   transcript into DIR; exit 0 only if every value came out as expected\n"
    "  --modbus H:P     the fields named in the map are variables of the Modbus TCP controller\n"
    "  --map FILE       at H:P, in the registers the map gives (see the README's map file)\n"
    "\n"
    "Parameter files are read first, then --param, then --aufloesung.\n";

namespace {

int ParseWidth(const std::string& text) {
    for (const int width : {800, 1024, 1280}) {
        if (text == std::to_string(width)) {
            return width;
        }
    }
    throw UsageError("--aufloesung takes 800, 1024 or 1280, not '" + text + "'");
}

std::pair<std::string, std::string> ParseParam(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw UsageError("--param takes NAME=VALUE, not '" + text + "'");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        const bool takesValue = arg == "--aufloesung" || arg == "--param" || arg == "--params" ||
                                arg == "--tour" || arg == "--assets" || arg == "--modbus" ||
                                arg == "--map";
        if (!takesValue) {
            throw UsageError("unknown argument '" + arg + "'");
        }
        if (i + 1 == args.size()) {
            throw UsageError(arg + " needs a value");
        }
        const std::string& value = args[++i];
        if (arg == "--aufloesung") {
            options.width = ParseWidth(value);
        } else if (arg == "--param") {
            options.params.push_back(ParseParam(value));
        } else if (arg == "--params") {
            options.paramFiles.emplace_back(value);
        } else if (arg == "--tour") {
            options.tourDir = value;
        } else if (arg == "--modbus") {
            options.modbus = value;
        } else if (arg == "--map") {
            options.map = value;
        } else {
            options.assets = value;
        }
    }
    if (options.modbus.has_value() != options.map.has_value()) {
        throw UsageError("--modbus and --map go together");
    }
    return options;
}

bool AsksForTour(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tour") == 0) {
            return true;
        }
    }
    return false;
}

int HeightFor(int width) {
    switch (width) {
        case 800:
            return 600;
        case 1280:
            return 1024;
        default:
            return 768;
    }
}

}  // namespace kelvo::demo
