#include "dienste/AufgeloestePfade.h"

namespace kelvo {

AufgeloestePfade& AufgeloestePfade::Prozess() {
    static AufgeloestePfade pfade;
    return pfade;
}

std::string AufgeloestePfade::Hole(const std::string& basis, const std::string& name,
                                   const std::function<Aufgeloest()>& loese) {
    // A NUL never stands in a base or a name that got this far, so it parts the two.
    std::string schluessel = basis;
    schluessel += '\0';
    schluessel += name;
    {
        const std::lock_guard<std::mutex> sperre(schutz_);
        if (const auto it = pfade_.find(schluessel); it != pfade_.end()) {
            return it->second;
        }
    }
    // Resolved outside the lock: two threads asking for one new name both resolve it, to the
    // same path, rather than every other name waiting for the file system.
    Aufgeloest neu = loese();
    if (!neu.bleibt) {
        return neu.pfad;
    }
    const std::lock_guard<std::mutex> sperre(schutz_);
    return pfade_.try_emplace(std::move(schluessel), std::move(neu.pfad)).first->second;
}

}  // namespace kelvo
