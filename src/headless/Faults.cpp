#include "headless/Faults.h"

namespace kelvo::headless {

void Faults::Fail(const std::string& property, Access access, Failure failure) {
    faults_.insert_or_assign({property, access}, std::move(failure));
}

void Faults::Heal(const std::string& property, Access access) {
    faults_.erase({property, access});
}

bool Faults::Any(const std::string& property) const {
    return faults_.count({property, Access::Get}) > 0 || faults_.count({property, Access::Set}) > 0;
}

void Faults::Check(const std::string& property, Access access) const {
    // Every property access asks; nearly always nothing is injected.
    if (faults_.empty()) {
        return;
    }
    const auto it = faults_.find({property, access});
    if (it != faults_.end()) {
        throw it->second;
    }
}

}  // namespace kelvo::headless
