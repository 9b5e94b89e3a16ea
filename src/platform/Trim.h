#pragma once

#include <string_view>

namespace kelvo {

// The blanks of a number's text: spaces and tabs.
inline constexpr std::string_view kBlanks = " \t";
// The blanks of a line of a file the host hands over: a line that ended in CR LF keeps its CR.
inline constexpr std::string_view kLineBlanks = " \t\r";

// The text without the blanks around it; it views the same characters as `text`.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace kelvo
