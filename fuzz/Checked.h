#pragma once

#include <cstdint>

namespace kelvo::fuzz {

// How much of what the harness could check it did check, over every input of the process. A key
// pressed under a fault that spoils the text, or a locale change under a text with the old
// separator, leaves a keypad unchecked until its next clean activation; a figure far below 100 %
// says that the inputs spend their time where the checks are blind.
struct CheckedCounts {
    uint64_t openStates = 0;  // after an operation, a keypad with its entry open
    uint64_t openChecked = 0;
    uint64_t valueWrites = 0;  // the keypad writing the bound field's Value
    uint64_t valueChecked = 0;
    // Checked only against the value the keypad held, as a fault blinded the limits.
    uint64_t valueHeldOnly = 0;
    // Open-entry states, and commits, held to the reference of what the operator typed: from a
    // clean activation on, while only the operator's entry keys and OK act on the entry.
    uint64_t openTyped = 0;
    uint64_t valueTyped = 0;
};

CheckedCounts& Checked();

// Prints the counts and their fractions to standard error when the process ends, in the form of
// libFuzzer's final stats (stat::NAME: VALUE).
void PrintCheckedAtExit();

}  // namespace kelvo::fuzz
