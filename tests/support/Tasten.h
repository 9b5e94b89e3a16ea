#pragma once

#include <string>
#include <vector>

namespace kelvo::test {

// The names of all keys of the keypad.
inline std::vector<std::string> AlleTasten() {
    std::vector<std::string> namen = {"Plus1",     "Minus1",  "TastePunkt", "TasteDel",
                                      "TastePlMi", "TasteOk", "ESC"};
    for (int i = 0; i <= 9; ++i) {
        namen.push_back("Taste" + std::to_string(i));
    }
    return namen;
}

}  // namespace kelvo::test
