#include "Keys.h"

#include <algorithm>
#include <cctype>

namespace kelvo::sim {

namespace {

struct NamedKey {
    std::string_view key;
    const char* button;
};

constexpr std::array<NamedKey, 7> kNamedKeys = {{
    {"punkt", "TastePunkt"},
    {"del", "TasteDel"},
    {"plmi", "TastePlMi"},
    {"plus1", "Plus1"},
    {"minus1", "Minus1"},
    {"ok", "TasteOk"},
    {"esc", "ESC"},
}};

}  // namespace

std::optional<std::string> ButtonOfKey(std::string_view key) {
    if (key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0]))) {
        return "Taste" + std::string(key);
    }
    for (const NamedKey& k : kNamedKeys) {
        if (k.key == key) {
            return k.button;
        }
    }
    return std::nullopt;
}

bool IsButton(std::string_view name) {
    return std::any_of(kButtons.begin(), kButtons.end(), [&](const char* b) { return name == b; });
}

}  // namespace kelvo::sim
