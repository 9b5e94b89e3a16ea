#include "dienste/TabellenParameterDienst.h"

#include <fstream>

#include "platform/Failure.h"

namespace kelvo {

namespace {

std::string Getrimmt(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) {
        return "";
    }
    const auto ende = s.find_last_not_of(" \t\r");
    return s.substr(anfang, ende - anfang + 1);
}

}  // namespace

Variant TabellenParameterDienst::HoleParameter(const std::string& name) {
    const auto it = tabelle_.find(name);
    return it == tabelle_.end() ? Variant() : it->second;
}

TabellenParameterDienst::Tabelle TabellenParameterDienst::LiesDatei(
    const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    if (!ein) {
        throw Failure(failure::kFileNotFound, "Parameter file '" + datei.string() + "' not found",
                      "ParameterDienst");
    }
    Tabelle tabelle;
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
