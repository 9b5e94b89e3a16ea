#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo::sim {

// The buttons of the keypad in the order the keys section lists them.
inline constexpr std::array<const char*, 17> kButtons = {
    "Taste0",    "Taste1", "Taste2", "Taste3",  "Taste4",     "Taste5",
    "Taste6",    "Taste7", "Taste8", "Taste9",  "TastePunkt", "TasteDel",
    "TastePlMi", "Plus1",  "Minus1", "TasteOk", "ESC"};

// The button a KEY of the script stands for: "0" to "9", "punkt", "del", "plmi", "plus1",
// "minus1", "ok", "esc".
std::optional<std::string> ButtonOfKey(std::string_view key);

bool IsButton(std::string_view name);

}  // namespace kelvo::sim
