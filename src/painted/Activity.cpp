/*
 * Counts nested Working scopes per thread and holds callbacks back while the count is above zero.
 * The outermost scope's destructor runs them in the order they were queued.
 */
#include "painted/Activity.h"

#include <utility>
#include <vector>

namespace kelvo::painted {

namespace {

struct Activity {
    int depth = 0;
    std::vector<std::function<void()>> idle;
};

Activity& OfThisThread() {
    thread_local Activity activity;
    return activity;
}

}  // namespace

bool Busy() {
    return OfThisThread().depth > 0;
}

void WhenIdle(std::function<void()> idle) {
    if (!Busy()) {
        idle();
        return;
    }
    OfThisThread().idle.push_back(std::move(idle));
}

Working::Working() {
    ++OfThisThread().depth;
}

Working::~Working() {
    Activity& activity = OfThisThread();
    if (--activity.depth > 0) {
        return;
    }
    // The queue is emptied before the first call, so a callback may queue more without changing
    // the vector being walked.
    for (const auto& idle : std::exchange(activity.idle, {})) {
        idle();
    }
}

}  // namespace kelvo::painted
