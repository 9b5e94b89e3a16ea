#pragma once

#include <memory>
#include <string>

#include "control/KelvoEingabemaske.h"
#include "control/WertFeld.h"
#include "headless/HeadlessBackend.h"
#include "headless/HeadlessPlatform.h"
#include "platform/Variant.h"

namespace kelvo::bench {

// One keypad on the in-memory back end, with its own platform (and so its own virtual clock) and
// a ready host field. The separator is ",".
class CoreKeypad {
  public:
    CoreKeypad();
    ~CoreKeypad();
    CoreKeypad(const CoreKeypad&) = delete;
    CoreKeypad& operator=(const CoreKeypad&) = delete;

    // Binds a fresh field with these members, sets Start and shows the keypad.
    void Open(Variant value, Variant decPoint, Variant min, Variant max);
    // A touch on a key as the platform delivers it: down and up, and a click for "TasteOk".
    void Touch(const std::string& child);
    // A touch for each character: digits, ',' for the separator and '<' for delete.
    void Type(const std::string& keys);

    headless::HeadlessButton& Key(const std::string& child) const;
    const std::string& Display() const;

    headless::HeadlessPlatform platform;
    std::shared_ptr<headless::HeadlessBackend> window;
    std::unique_ptr<KelvoEingabemaske> keypad;
    std::shared_ptr<WertFeld> field;
};

}  // namespace kelvo::bench
