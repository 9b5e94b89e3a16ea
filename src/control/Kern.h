#pragma once

#include <memory>

#include "control/Eingabemaske.h"
#include "control/KelvoEingabemaske.h"

namespace kelvo {

// What stands behind a host's keypad, for the library's own programs and tests; never installed.
struct KelvoEingabemaske::Kern {
    std::shared_ptr<Eingabemaske> maske;

    static Eingabemaske& Von(KelvoEingabemaske& keypad) { return *keypad.kern_->maske; }
    // A keypad made without a host's object, such as a test's, as the automation takes it.
    static std::shared_ptr<Kern> Um(std::shared_ptr<Eingabemaske> maske) {
        return std::make_shared<Kern>(Kern{std::move(maske)});
    }
};

}  // namespace kelvo
