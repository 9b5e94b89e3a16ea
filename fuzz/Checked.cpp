#include "Checked.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace kelvo::fuzz {

namespace {

CheckedCounts counts;

double Percent(uint64_t part, uint64_t whole) {
    return whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void Print() {
    std::fprintf(stderr,
                 "stat::kelvo_open_entry_states: %" PRIu64
                 "\n"
                 "stat::kelvo_open_entry_states_checked: %" PRIu64
                 "\n"
                 "stat::kelvo_value_writes: %" PRIu64
                 "\n"
                 "stat::kelvo_value_writes_checked: %" PRIu64
                 "\n"
                 "stat::kelvo_value_writes_checked_held_only: %" PRIu64
                 "\n"
                 "stat::kelvo_open_entry_states_typed: %" PRIu64
                 "\n"
                 "stat::kelvo_value_writes_typed: %" PRIu64
                 "\n"
                 "kelvo_fuzz: checked %.1f %% of open-entry states and %.1f %% of Value writes; "
                 "held to what the operator typed: %.1f %% and %.1f %%\n",
                 counts.openStates, counts.openChecked, counts.valueWrites, counts.valueChecked,
                 counts.valueHeldOnly, counts.openTyped, counts.valueTyped,
                 Percent(counts.openChecked, counts.openStates),
                 Percent(counts.valueChecked, counts.valueWrites),
                 Percent(counts.openTyped, counts.openStates),
                 Percent(counts.valueTyped, counts.valueWrites));
}

}  // namespace

CheckedCounts& Checked() {
    return counts;
}

void PrintCheckedAtExit() {
    std::atexit(Print);
}

}  // namespace kelvo::fuzz
