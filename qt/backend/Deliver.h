#pragma once

#include <functional>

namespace kelvo::qt {

// Calls a handler of the keypad's. The handler may end the keypad and with it the handler itself,
// so it runs on a copy.
template <class... Args>
void Deliver(const std::function<void(Args...)>& handler, Args... args) {
    const auto copy = handler;
    if (copy) {
        copy(args...);
    }
}

}  // namespace kelvo::qt
