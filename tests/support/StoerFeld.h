#pragma once

#include <functional>
#include <set>
#include <string>

#include "control/WertFeld.h"
#include "platform/Failure.h"

namespace kelvo::test {

// A bound field as a difficult host makes it: members whose reading or writing it refuses, and
// host code that runs while the keypad reads a member (before the read is answered).
class StoerFeld : public WertFeld {
  public:
    using WertFeld::WertFeld;

    static constexpr int32_t kNummer = 1004;
    static constexpr const char* kQuelle = "Feld";

    std::set<std::string> lesenScheitert;
    std::set<std::string> schreibenScheitert;
    std::function<void(const std::string& member)> beimLesen;

    Variant Get(const std::string& member) override {
        if (beimLesen) {
            const auto hier = beimLesen;
            hier(member);
        }
        if (lesenScheitert.count(member)) {
            throw Failure(kNummer, "refused", kQuelle);
        }
        return WertFeld::Get(member);
    }

    void Put(const std::string& member, const Variant& value) override {
        if (schreibenScheitert.count(member)) {
            throw Failure(kNummer, "refused", kQuelle);
        }
        WertFeld::Put(member, value);
    }
};

}  // namespace kelvo::test
