#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/Eingabemaske.h"

namespace kelvo::test {

// The keypad's events in the order they come, each noted with whether a field was still bound:
// "Aenderung:gebunden", "Fertig:frei" and so on. The handlers belong to the keypad, so the
// reference they hold is good whenever they run. For the keypad and for a host's keypad alike.
template <class Maske>
std::shared_ptr<std::vector<std::string>> Mithoeren(Maske& maske) {
    auto liste = std::make_shared<std::vector<std::string>>();
    auto bindung = [&maske] { return maske.Variable() ? std::string(":gebunden") : ":frei"; };
    maske.OnEingabeAenderung([liste, bindung] { liste->push_back("Aenderung" + bindung()); });
    maske.OnEingabeFertig([liste, bindung] { liste->push_back("Fertig" + bindung()); });
    return liste;
}

}  // namespace kelvo::test
