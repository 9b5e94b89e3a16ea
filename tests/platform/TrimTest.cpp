#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/Trim.h"

namespace kelvo {
namespace {

struct Fall {
    std::string_view text;
    std::string_view blanks;
    std::string_view getrimmt;
};

// A number's text loses its spaces and tabs only; a file's line loses the CR of its CR LF too.
// Blanks inside the text stay.
TEST(Trim, NimmtNurDieLeerzeichenAnDenEnden) {
    const std::vector<Fall> faelle = {
        {" \t12,5 \t", kBlanks, "12,5"},
        {"12 5", kBlanks, "12 5"},
        {"12\r", kBlanks, "12\r"},
        {"name = wert\r", kLineBlanks, "name = wert"},
        {"\r\t name\t\r", kLineBlanks, "name"},
        {" \t\r ", kLineBlanks, ""},
        {"", kBlanks, ""},
        {"x", kBlanks, "x"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Trim(fall.text, fall.blanks), fall.getrimmt) << '"' << fall.text << '"';
    }
}

}  // namespace
}  // namespace kelvo
