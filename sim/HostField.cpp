#include "HostField.h"

namespace kelvo::sim {

Variant HostField::Get(const std::string& member) {
    faults_.Check(member, headless::Access::Get);
    if (failing_.count(member)) {
        throw ReadFailure();
    }
    return WertFeld::Get(member);
}

void HostField::Put(const std::string& member, const Variant& value) {
    faults_.Check(member, headless::Access::Set);
    WertFeld::Put(member, value);
    failing_.erase(member);
}

void HostField::Set(const std::string& member, const ScriptValue& value) {
    WertFeld::Put(member, value.value);
    if (value.fails) {
        failing_.insert(member);
    } else {
        failing_.erase(member);
    }
}

ScriptValue HostField::Stored(const std::string& member) {
    return {WertFeld::Get(member), failing_.count(member) > 0};
}

void HostField::Fail(const std::string& member, headless::Access access) {
    const int32_t number =
        access == headless::Access::Get ? failure::kNoSuchMember : failure::kInvalidCall;
    faults_.Fail(member, access, Failure(number, "sim"));
}

void HostField::Heal(const std::string& member, headless::Access access) {
    faults_.Heal(member, access);
}

}  // namespace kelvo::sim
