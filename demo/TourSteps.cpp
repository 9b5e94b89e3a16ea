#include "TourSteps.h"

namespace kelvo::demo {

const std::vector<TourStep>& TourSteps() {
    static const std::vector<TourStep> steps = {
        {"Temperature setpoint",
         false,
         {{{}, "temperature-open"},
          {{"2", "1", "2", "5"}, "temperature-typed"},
          {{"ok"}, "temperature-committed"}},
         Variant(int32_t{2125}),
         {"EingabeAenderung", "EingabeFertig"}},
        {"Spindle speed",
         false,
         {{{"4", "5", "0", "0"}, "spindle-typed"},
          {{"ok"}, "spindle-beyond-limit"},
          {{"ok"}, "spindle-on-limit"},
          {{"ok"}, "spindle-committed"}},
         Variant(int16_t{3000}),
         {"EingabeAenderung", "EingabeFertig"}},
        {"Offset",
         false,
         {{{"3", "7"}, "offset-typed"}, {{"esc"}, "offset-cancelled"}},
         std::nullopt,
         {"EingabeFertig"}},
        {"Cycle time",
         true,
         {{{"5", "blink"}, "cycle-time-locked"}, {{"esc"}, "cycle-time-cancelled"}},
         std::nullopt,
         {"EingabeFertig"}},
    };
    return steps;
}

std::string KeyName(const std::string& key) {
    if (key == "ok") {
        return "TasteOk";
    }
    if (key == "esc") {
        return "ESC";
    }
    return "Taste" + key;
}

}  // namespace kelvo::demo
