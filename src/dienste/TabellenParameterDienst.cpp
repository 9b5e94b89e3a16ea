#include "dienste/TabellenParameterDienst.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Failure.h"
#include "platform/ReadAtMost.h"

namespace kelvo {

namespace {

// Far beyond any host's parameters; a file larger than this is no parameter table.
constexpr std::size_t kLaengsteDatei = 1024 * 1024;

std::string Getrimmt(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) {
        return "";
    }
    const auto ende = s.find_last_not_of(" \t\r");
    return s.substr(anfang, ende - anfang + 1);
}

[[noreturn]] void Scheitere(const std::string& quelle, const char* grund) {
    throw Failure(failure::kFileNotFound, "Parameter file '" + quelle + "' " + grund,
                  "ParameterDienst");
}

}  // namespace

Variant TabellenParameterDienst::HoleParameter(const std::string& name) {
    const auto it = tabelle_.find(name);
    return it == tabelle_.end() ? Variant() : it->second;
}

TabellenParameterDienst::Tabelle TabellenParameterDienst::LiesDatei(
    const std::filesystem::path& datei) {
    // A directory opens as a stream that reads nothing; only a regular file is a table.
    std::error_code fehler;
    const auto art = std::filesystem::status(datei, fehler).type();
    if (art != std::filesystem::file_type::regular) {
        Scheitere(datei.string(), art == std::filesystem::file_type::not_found
                                      ? "not found"
                                      : "is not a regular file");
    }
    std::ifstream ein(datei);
    if (!ein) {
        Scheitere(datei.string(), "not found");
    }
    return LiesStrom(ein, datei.string());
}

TabellenParameterDienst::Tabelle TabellenParameterDienst::LiesStrom(std::istream& strom,
                                                                    const std::string& quelle) {
    const BoundedText gelesen = ReadAtMost(strom, kLaengsteDatei);
    if (gelesen.state == BoundedText::State::TooLong) {
        Scheitere(quelle, "is longer than a parameter file may be (1 MiB)");
    }
    if (gelesen.state == BoundedText::State::Unreadable) {
        Scheitere(quelle, "could not be read to its end");
    }
    Tabelle tabelle;
    std::istringstream ein(gelesen.text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        const std::string inhalt = Getrimmt(zeile);
        const auto gleich = inhalt.find('=');
        if (inhalt.empty() || inhalt.front() == '#' || gleich == std::string::npos) {
            continue;
        }
        tabelle.insert_or_assign(Getrimmt(inhalt.substr(0, gleich)),
                                 Variant(Getrimmt(inhalt.substr(gleich + 1))));
    }
    return tabelle;
}

}  // namespace kelvo
