#include "dienste/TabellenParameterDienst.h"

#include <optional>
#include <sstream>
#include <system_error>

#include "platform/Failure.h"
#include "platform/ReadAtMost.h"
#include "platform/Trim.h"

namespace kelvo {

namespace {

// Far beyond any host's parameters; a file larger than this is no parameter table.
constexpr std::size_t kLaengsteDatei = 1024 * 1024;

[[noreturn]] void Scheitere(const std::string& quelle, const char* grund) {
    throw Failure(failure::kFileNotFound, "Parameter file '" + quelle + "' " + grund,
                  "ParameterDienst");
}

// The whole text, or the failure that says why there is none: the host gets the whole table or
// none.
TabellenParameterDienst::Tabelle Zerlege(const BoundedText& gelesen, const std::string& quelle) {
    if (gelesen.state == BoundedText::State::TooLong) {
        Scheitere(quelle, "is longer than a parameter file may be (1 MiB)");
    }
    if (gelesen.state == BoundedText::State::Unreadable) {
        Scheitere(quelle, "could not be read to its end");
    }
    TabellenParameterDienst::Tabelle tabelle;
    std::istringstream ein(gelesen.text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        const std::string_view inhalt = Trim(zeile, kLineBlanks);
        const auto gleich = inhalt.find('=');
        if (inhalt.empty() || inhalt.front() == '#' || gleich == std::string_view::npos) {
            continue;
        }
        tabelle.insert_or_assign(
            std::string(Trim(inhalt.substr(0, gleich), kLineBlanks)),
            Variant(std::string(Trim(inhalt.substr(gleich + 1), kLineBlanks))));
    }
    return tabelle;
}

}  // namespace

Variant TabellenParameterDienst::HoleParameter(const std::string& name) {
    const auto it = tabelle_.find(name);
    return it == tabelle_.end() ? Variant() : it->second;
}

TabellenParameterDienst::Tabelle TabellenParameterDienst::LiesDatei(
    const std::filesystem::path& datei) {
    // A directory or a device may open and read as empty or endless; only a regular file is a
    // table.
    std::error_code fehler;
    const auto art = std::filesystem::status(datei, fehler).type();
    if (art != std::filesystem::file_type::regular) {
        Scheitere(datei.string(), art == std::filesystem::file_type::not_found
                                      ? "not found"
                                      : "is not a regular file");
    }
    const std::optional<BoundedText> gelesen = ReadFileAtMost(datei, kLaengsteDatei);
    if (!gelesen) {
        Scheitere(datei.string(), "not found");
    }
    return Zerlege(*gelesen, datei.string());
}

TabellenParameterDienst::Tabelle TabellenParameterDienst::LiesStrom(std::istream& strom,
                                                                    const std::string& quelle) {
    return Zerlege(ReadAtMost(strom, kLaengsteDatei), quelle);
}

}  // namespace kelvo
