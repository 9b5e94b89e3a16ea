#include "headless/Faults.h"

namespace kelvo::headless {

void Faults::Fail(const std::string& property, Access access, Failure failure) {
    faults_.insert_or_assign({property, access}, std::move(failure));
}

void Faults::Heal(const std::string& property, Access access) {
    faults_.erase({property, access});
}

void Faults::Check(const std::string& property, Access access) const {
    const auto it = faults_.find({property, access});
    if (it != faults_.end()) {
        throw it->second;
    }
}

}  // namespace kelvo::headless
