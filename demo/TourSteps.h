#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace kelvo::demo {

// Keys pressed one after the other, then a screenshot.
struct Stage {
    std::vector<std::string> keys;  // "0".."9", "ok", "esc", "blink" (watch the warning blink)
    std::string shot;
};

struct TourStep {
    std::string field;  // the label of the field touched
    bool lockFirst;     // turn the lock switch on before touching the field
    std::vector<Stage> stages;
    std::optional<Variant> committed;  // the Value written; none: the field keeps its own
    std::vector<std::string> events;   // the keypad's events, in order
};

// The session: a value inside the limits, one beyond a limit through the three OK presses, one
// cancelled, and a locked entry that only ESC ends.
const std::vector<TourStep>& TourSteps();

// The keypad's key for a tour key ("7" is "Taste7", "ok" is "TasteOk").
std::string KeyName(const std::string& key);

}  // namespace kelvo::demo
