#pragma once

#include <string>
#include <vector>

#include "support/Dienste.h"

namespace kelvo::test {

// The names of the failing operations, in the order of their reports (the end of each text).
inline std::vector<std::string> Vorgaenge(const std::vector<Bericht>& berichte) {
    std::vector<std::string> namen;
    for (const Bericht& b : berichte) {
        namen.push_back(b.text.substr(b.text.rfind("###") + 3));
    }
    return namen;
}

}  // namespace kelvo::test
