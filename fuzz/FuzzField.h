#pragma once

#include <array>
#include <optional>
#include <string>

#include "OpStream.h"
#include "platform/Dispatch.h"

namespace kelvo::fuzz {

// What the harness hears from the host objects it hands to the keypad.
class HostEars {
  public:
    virtual ~HostEars() = default;
    virtual void Heard(Trigger trigger) = 0;
    // A read or write of the member with this index in kMembers failed as the input made it.
    virtual void FieldFaultFired(size_t member) = 0;
    virtual void Written(Dispatch& field, const std::string& member, const Variant& value) = 0;
};

// Throws as a host object may: a Failure, another standard exception, or something else entirely.
[[noreturn]] void ThrowAs(ThrowKind kind, int32_t number);

// A host field of the harness's own: any member can fail to be read or written, and a member can
// hold a value whose reading fails. Every access is heard.
class FuzzField : public Dispatch {
  public:
    FuzzField(HostEars& ears, std::string typeName) : ears_(ears), typeName_(std::move(typeName)) {}

    std::string TypeName() const override { return typeName_; }
    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;

    // The host's own side; it never fails.
    void SetMember(size_t index, Value value) { members_.at(index) = std::move(value); }
    const Value& Member(size_t index) const { return members_.at(index); }
    void SetFault(size_t index, bool put, std::optional<ThrowKind> fault);
    void HealAll();
    // Reading DecPoint would fail now.
    bool DecPointFails() const;
    // Some access to a member would fail now.
    bool HasFaults() const;

  private:
    HostEars& ears_;
    std::string typeName_;
    std::array<Value, kMembers.size()> members_;
    std::array<std::optional<ThrowKind>, kMembers.size()> getFaults_;
    std::array<std::optional<ThrowKind>, kMembers.size()> putFaults_;
};

}  // namespace kelvo::fuzz
