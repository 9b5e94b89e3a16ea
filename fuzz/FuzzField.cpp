#include "FuzzField.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Failure.h"

namespace kelvo::fuzz {

namespace {
// A host may throw anything at all; this stands for a type the keypad cannot know.
struct HostOddity {
    int code;
};
}  // namespace

void ThrowAs(ThrowKind kind, int32_t number) {
    switch (kind) {
        case ThrowKind::StdException:
            throw std::runtime_error("fuzz host");
        case ThrowKind::Other:
            throw HostOddity{number};
        case ThrowKind::Failure:
        case ThrowKind::Count:
            break;
    }
    throw Failure(number, "fuzz");
}

Variant FuzzField::Get(const std::string& member) {
    ears_.Heard(Trigger::FieldRead);
    const size_t i = IndexOf(kMembers, member);
    if (i == kMembers.size()) {
        return Dispatch::Get(member);
    }
    if (getFaults_[i]) {
        ears_.FieldFaultFired(i);
        ThrowAs(*getFaults_[i], failure::kNoSuchMember);
    }
    if (members_[i].fails) {
        ears_.FieldFaultFired(i);
        ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
    }
    return members_[i].variant;
}

void FuzzField::Put(const std::string& member, const Variant& value) {
    const size_t i = IndexOf(kMembers, member);
    if (i == kMembers.size()) {
        Dispatch::Put(member, value);
        return;
    }
    if (putFaults_[i]) {
        ears_.FieldFaultFired(i);
        ThrowAs(*putFaults_[i], failure::kInvalidCall);
    }
    members_[i] = Value{value};
    ears_.Written(*this, member, value);
}

void FuzzField::SetFault(size_t index, bool put, std::optional<ThrowKind> fault) {
    (put ? putFaults_ : getFaults_).at(index) = fault;
}

void FuzzField::HealAll() {
    getFaults_.fill(std::nullopt);
    putFaults_.fill(std::nullopt);
    for (Value& v : members_) {
        v.fails = false;
    }
}

bool FuzzField::HasFaults() const {
    auto set = [](const auto& fault) { return fault.has_value(); };
    return std::any_of(getFaults_.begin(), getFaults_.end(), set) ||
           std::any_of(putFaults_.begin(), putFaults_.end(), set) ||
           std::any_of(members_.begin(), members_.end(), [](const Value& v) { return v.fails; });
}

bool FuzzField::DecPointFails() const {
    return getFaults_[kDecPoint].has_value() || members_[kDecPoint].fails;
}

}  // namespace kelvo::fuzz
