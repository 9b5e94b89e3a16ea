#include "HostileField.h"

#include "platform/Failure.h"

namespace kelvo::hostile {

namespace {
long refusals = 0;

[[noreturn]] void Refuse() {
    ++refusals;
    throw Failure(HostileField::kRefused, "refused", "HostileField");
}
}  // namespace

long HostileField::Refusals() {
    return refusals;
}

Variant HostileField::Get(const std::string& member) {
    HostEars().Hear(Callback::FieldRead);
    if (refuseRead.count(member)) {
        Refuse();
    }
    return WertFeld::Get(member);
}

void HostileField::Put(const std::string& member, const Variant& value) {
    if (const auto copy = written) {
        copy(*this, member, value);
    }
    HostEars().Hear(Callback::FieldWrite);
    if (refuseWrite.count(member)) {
        Refuse();
    }
    WertFeld::Put(member, value);
}

}  // namespace kelvo::hostile
