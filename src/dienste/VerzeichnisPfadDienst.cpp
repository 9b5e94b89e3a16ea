#include "dienste/VerzeichnisPfadDienst.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <system_error>

#include "dienste/AufgeloestePfade.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

constexpr const char* kQuelle = "PfadDienst";

[[noreturn]] void Verweigere(const std::string& datei, const char* grund) {
    throw Failure(failure::kInvalidCall, "Picture name '" + datei + "' " + grund, kQuelle);
}

// "C:" and the like: a name on a drive of its own.
bool MitLaufwerk(const std::string& name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

bool Darunter(const std::filesystem::path& ziel, const std::filesystem::path& basis) {
    auto z = ziel.begin();
    for (auto b = basis.begin(); b != basis.end(); ++b, ++z) {
        // A directory named with a final separator ends in an empty part.
        if (b->empty() && std::next(b) == basis.end()) {
            break;
        }
        if (z == ziel.end() || *z != *b) {
            return false;
        }
    }
    return true;
}

}  // namespace

VerzeichnisPfadDienst::VerzeichnisPfadDienst(std::filesystem::path basis)
    : basis_(std::move(basis)) {}

std::string VerzeichnisPfadDienst::HolePfad(const std::string& datei) {
    std::string name = datei;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty()) {
        Verweigere(datei, "is empty");
    }
    if (name.find('\0') != std::string::npos) {
        Verweigere(datei, "holds a NUL character");
    }
    const std::filesystem::path relativ(name);
    if (name.front() == '/' || MitLaufwerk(name) || relativ.is_absolute()) {
        Verweigere(datei, "is absolute");
    }
    for (const auto& teil : relativ) {
        if (teil == "..") {
            Verweigere(datei, "leaves the picture directory");
        }
    }
    return AufgeloestePfade::Prozess().Hole(basis_.native(), relativ.generic_string(),
                                            [&] { return Loese(datei, relativ); });
}

AufgeloestePfade::Aufgeloest VerzeichnisPfadDienst::Loese(
    const std::string& datei, const std::filesystem::path& relativ) const {
    // A link whose target is missing cannot be resolved, yet a file made there later would be
    // read through it.
    std::filesystem::path weg = basis_;
    for (const auto& teil : relativ) {
        weg /= teil;
        std::error_code nichtDa;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(weg, nichtDa)) &&
            !std::filesystem::exists(weg, nichtDa)) {
            Verweigere(datei, "runs through a broken link");
        }
    }
    // The names alone do not say where a link leads: the target, with every link resolved,
    // must still lie under the directory, with every link resolved.
    std::error_code fehler;
    const auto basis = std::filesystem::weakly_canonical(basis_, fehler);
    std::filesystem::path ziel;
    if (!fehler) {
        ziel = std::filesystem::weakly_canonical(basis_ / relativ, fehler);
    }
    if (fehler) {
        Verweigere(datei, "cannot be resolved");
    }
    if (!Darunter(ziel, basis)) {
        Verweigere(datei, "leads out of the picture directory");
    }
    std::error_code nichtDa;
    return {.pfad = ziel.generic_string(), .bleibt = std::filesystem::exists(ziel, nichtDa)};
}

}  // namespace kelvo
