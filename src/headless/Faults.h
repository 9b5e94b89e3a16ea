#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/Export.h"
#include "platform/Failure.h"

namespace kelvo::headless {

enum class Access { Get, Set };

// Failures injected per property and direction: while one is set, that access throws it.
class KELVO_EXPORT Faults {
  public:
    void Fail(const std::string& property, Access access, Failure failure);
    void Heal(const std::string& property, Access access);
    void HealAll() { faults_.clear(); }
    bool Any() const { return !faults_.empty(); }
    // Whether a failure is injected for this property, in either direction.
    bool Any(const std::string& property) const;

    // Throws the failure injected for this access, if any.
    void Check(const std::string& property, Access access) const;

  private:
    std::map<std::pair<std::string, Access>, Failure> faults_;
};

}  // namespace kelvo::headless
