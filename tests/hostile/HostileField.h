#pragma once

#include <set>
#include <string>

#include "Callback.h"
#include "control/WertFeld.h"

namespace kelvo::hostile {

// A bound field whose every read and write by the keypad is a callback into the host, heard
// before it is answered, and which refuses the members the host names. The host's own changes go
// through Set and call back nothing.
class HostileField : public WertFeld {
  public:
    using WertFeld::WertFeld;

    static constexpr int32_t kRefused = 1004;

    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;
    void Set(const std::string& member, const Variant& value) { WertFeld::Put(member, value); }
    Variant Peek(const std::string& member) { return WertFeld::Get(member); }

    bool HasFaults() const { return !refuseRead.empty() || !refuseWrite.empty(); }
    // Refusals by every field of the process so far.
    static long Refusals();

    std::set<std::string> refuseRead;
    std::set<std::string> refuseWrite;
    // Told of every write by the keypad, refused or not, before the host hears of it.
    std::function<void(HostileField& field, const std::string& member, const Variant& value)>
        written;
};

}  // namespace kelvo::hostile
