#include "Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstring>

#include "common/Breiten.h"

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
    for (const auto& screen : breiten::kBildschirme) {
        if (text == std::to_string(screen.breite)) {
            return screen.breite;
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

std::string Last(const QCommandLineParser& parser, const QString& name) {
    return parser.values(name).constLast().toStdString();
}

}  // namespace

Options ParseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QStringList withValue = {"aufloesung", "param",  "params", "tour",
                                   "assets",     "modbus", "map"};
    for (const QString& name : withValue) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            throw UsageError(parser.errorText().toStdString());
        }
        const QString dashes = unknown.constFirst().size() == 1 ? "-" : "--";
        throw UsageError("unknown argument '" + (dashes + unknown.constFirst()).toStdString() +
                         "'");
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw UsageError("unknown argument '" +
                         parser.positionalArguments().constFirst().toStdString() + "'");
    }
    Options options;
    options.help = parser.isSet("help");
    if (parser.isSet("aufloesung")) {
        options.width = ParseWidth(Last(parser, "aufloesung"));
    }
    for (const QString& param : parser.values("param")) {
        options.params.push_back(ParseParam(param.toStdString()));
    }
    for (const QString& file : parser.values("params")) {
        options.paramFiles.emplace_back(file.toStdString());
    }
    if (parser.isSet("tour")) {
        options.tourDir = Last(parser, "tour");
    }
    if (parser.isSet("assets")) {
        options.assets = Last(parser, "assets");
    }
    if (parser.isSet("modbus")) {
        options.modbus = Last(parser, "modbus");
    }
    if (parser.isSet("map")) {
        options.map = Last(parser, "map");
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
    return breiten::HoeheZu(width);
}

}  // namespace kelvo::demo
