#include "WebTimer.h"

#include <emscripten/html5.h>

namespace kelvo::web {

WebTimer::~WebTimer() {
    if (running_ != 0) {
        emscripten_clear_interval(running_);
    }
}

void WebTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Restart();
    }
}

void WebTimer::SetInterval(int32_t milliseconds) {
    interval_ = milliseconds;
    Restart();
}

void WebTimer::Restart() {
    if (running_ != 0) {
        emscripten_clear_interval(running_);
        running_ = 0;
    }
    if (enabled_ && interval_ > 0) {
        running_ = emscripten_set_interval(&WebTimer::Tick, interval_, this);
    }
}

// The handler may end the keypad and this timer with it: it runs on a copy.
void WebTimer::Tick(void* timer) {
    const auto tick = static_cast<WebTimer*>(timer)->tick_;
    if (tick) {
        tick();
    }
}

}  // namespace kelvo::web
