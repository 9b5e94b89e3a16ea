#pragma once

#include <functional>

#include "platform/Export.h"

// Whether a keypad of this thread is at work. A keypad works inside its entry points, and a
// nested event loop within one (a message box, a bound field that waits for its write) lets the
// toolkit run whatever is queued, input for other keypads included. Input must not reach a keypad
// then: the operator's tap would act inside another keypad's commit. A host holds such input
// back and gives it once no keypad works any more, in the order it came.
namespace kelvo::painted {

KELVO_EXPORT bool Busy();

// Calls `idle` once no keypad of this thread works any more, after the entry point that works
// now has returned; at once when none works. `idle` must not touch a keypad itself: it schedules
// the held input, later, on the host's event loop.
KELVO_EXPORT void WhenIdle(std::function<void()> idle);

// A keypad's work, from the entry point's start to its return.
class KELVO_EXPORT Working {
  public:
    Working();
    ~Working();
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
};

}  // namespace kelvo::painted
