#include "Assets.h"

#include <system_error>

namespace kelvo::demo {

std::filesystem::path FindAssets(const std::optional<std::filesystem::path>& given,
                                 const std::filesystem::path& programDir) {
    if (given) {
        return *given;
    }
    const std::filesystem::path candidates[] = {
        programDir / ".." / "share" / "KelvoEingabemaske",
        programDir / "assets",
        KELVO_SOURCE_ASSETS_DIR,
    };
    for (const auto& dir : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(dir / "Standard" / "OK_1024.gif", error)) {
            return dir.lexically_normal();
        }
    }
    // None holds the pictures: the keypad tells which one it missed.
    return KELVO_SOURCE_ASSETS_DIR;
}

}  // namespace kelvo::demo
