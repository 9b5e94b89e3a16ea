#include "Ablage.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace kelvo::test {

Ablage::Ablage() {
    std::string muster = (std::filesystem::temp_directory_path() / "kelvo-dienste-XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) {
        throw std::runtime_error("no temporary directory: " + muster);
    }
    pfad_ = muster;
}

Ablage::~Ablage() {
    std::error_code ignoriert;
    std::filesystem::remove_all(pfad_, ignoriert);
}

}  // namespace kelvo::test
