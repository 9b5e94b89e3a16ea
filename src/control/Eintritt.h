#pragma once

#include <memory>

#include "control/Eingabemaske.h"

namespace kelvo {

// Marks one entry into the keypad from outside: a platform notification or a host call. It keeps
// the instance alive until the entry is done, and when the outermost entry ends it carries out
// what the host asked for meanwhile.
class Eingabemaske::Eintritt {
  public:
    explicit Eintritt(Eingabemaske& maske) : selbst_(maske.weak_from_this().lock()), maske_(maske) {
        ++maske_.tiefe_;
    }
    ~Eintritt() {
        if (--maske_.tiefe_ == 0) {
            maske_.Nachholen();
        }
    }
    Eintritt(const Eintritt&) = delete;
    Eintritt& operator=(const Eintritt&) = delete;

  private:
    std::shared_ptr<Eingabemaske> selbst_;
    Eingabemaske& maske_;
};

}  // namespace kelvo
