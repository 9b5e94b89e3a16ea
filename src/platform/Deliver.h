#pragma once

#include <functional>

namespace kelvo {

// Calls a handler of the keypad's. The handler may end the keypad and with it the handler itself,
// so it runs on a copy; the caller keeps alive whatever of its own it touches afterwards.
template <class... Args>
void Deliver(const std::function<void(Args...)>& handler, Args... args) {
    const auto copy = handler;
    if (copy) {
        copy(args...);
    }
}

}  // namespace kelvo
