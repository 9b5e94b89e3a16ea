#include "InstalledPictures.h"

#include <dlfcn.h>

#include <system_error>

std::filesystem::path InstalledPictures() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&InstalledPictures), &info) == 0 || !info.dli_fname) {
        return {};
    }
    // The way from the plugin's directory to the pictures is fixed when the build is configured.
    const auto pictures =
        (std::filesystem::path(info.dli_fname).parent_path() / KELVO_PLUGIN_TO_PICTURES)
            .lexically_normal();
    std::error_code error;
    return std::filesystem::is_directory(pictures / "Standard", error) ? pictures
                                                                       : std::filesystem::path();
}
