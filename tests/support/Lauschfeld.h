#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "control/WertFeld.h"
#include "platform/Failure.h"

namespace kelvo::test {

// A bound field that notes every member read in order, lets a test act at each read, and fails
// the reads of the members named in `scheitert`.
class Lauschfeld : public WertFeld {
  public:
    using WertFeld::WertFeld;

    // A field of type "Feld" with these members.
    static std::shared_ptr<Lauschfeld> Mit(Variant value, Variant decPoint, Variant min,
                                           Variant max) {
        auto feld = std::make_shared<Lauschfeld>("Feld");
        feld->Put("Value", value);
        feld->Put("DecPoint", decPoint);
        feld->Put("LimitMin", min);
        feld->Put("LimitMax", max);
        return feld;
    }

    Variant Get(const std::string& member) override {
        gelesen.push_back(member);
        if (beimLesen) {
            beimLesen(member);
        }
        if (scheitert.count(member)) {
            throw Failure(failure::kInvalidCall, "Lauschfeld");
        }
        return WertFeld::Get(member);
    }

    long Gelesen(const std::string& member) const {
        return std::count(gelesen.begin(), gelesen.end(), member);
    }

    std::vector<std::string> gelesen;
    std::function<void(const std::string&)> beimLesen;
    std::set<std::string> scheitert;
};

}  // namespace kelvo::test
