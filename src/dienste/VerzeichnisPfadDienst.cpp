#include "dienste/VerzeichnisPfadDienst.h"

#include <algorithm>
#include <cctype>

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
    return (basis_ / relativ).lexically_normal().generic_string();
}

}  // namespace kelvo
