#pragma once

#include <set>
#include <string>

#include "Value.h"
#include "control/WertFeld.h"
#include "headless/Faults.h"

namespace kelvo::sim {

// The host field of a script: the library's ready field, whose members can also hold FAIL and
// whose reads and writes can be made to fail one member at a time.
class HostField : public WertFeld {
  public:
    using WertFeld::WertFeld;

    // Through the keypad: injected failures and FAIL values apply.
    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;

    // The script's own access, which never fails.
    void Set(const std::string& member, const ScriptValue& value);
    ScriptValue Stored(const std::string& member);

    // Reading fails with 438, writing with 5, both with the source "sim".
    void Fail(const std::string& member, headless::Access access);
    void Heal(const std::string& member, headless::Access access);

  private:
    std::set<std::string> failing_;  // members holding FAIL
    headless::Faults faults_;
};

}  // namespace kelvo::sim
