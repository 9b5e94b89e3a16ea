#pragma once

#include <filesystem>
#include <optional>

namespace kelvo::demo {

// Where the keypad's pictures lie: the directory given, else the first of an installed share
// directory beside the program, a copy next to it, and the source tree it was built from that
// holds the pictures. The path service resolves "Standard\OK_1024.gif" and the like under it.
std::filesystem::path FindAssets(const std::optional<std::filesystem::path>& given,
                                 const std::filesystem::path& programDir);

}  // namespace kelvo::demo
