#include "control/WertFeld.h"

#include <array>

#include "platform/Failure.h"

namespace kelvo {

namespace {
constexpr std::array<const char*, 7> kMitglieder = {
    "Value", "DecPoint", "LimitMin", "LimitMax", "BackColor", "BackColorDisabled", "ForeColor"};
}  // namespace

WertFeld::WertFeld(std::string typName) : typName_(std::move(typName)) {}

bool WertFeld::IsMember(const std::string& member) {
    for (const char* m : kMitglieder) {
        if (member == m) {
            return true;
        }
    }
    return false;
}

Variant WertFeld::Get(const std::string& member) {
    if (!IsMember(member)) {
        throw Failure(failure::kNoSuchMember);
    }
    const auto it = werte_.find(member);
    return it == werte_.end() ? Variant() : it->second;
}

void WertFeld::Put(const std::string& member, const Variant& value) {
    if (!IsMember(member)) {
        throw Failure(failure::kNoSuchMember);
    }
    werte_[member] = value;
    if (onWrite_) {
        // A copy runs, so the host may set another handler from inside this one.
        const auto hoerer = onWrite_;
        hoerer(member, value);
    }
}

}  // namespace kelvo
