#pragma once

#include <string>

#include "platform/Failure.h"

namespace kelvo {

// Removes the last character of a display text; an empty text has none to give, which fails like
// any out-of-range string operation.
inline void OhneLetztes(std::string& text) {
    if (text.empty()) {
        throw Failure(failure::kInvalidCall);
    }
    text.pop_back();
}

}  // namespace kelvo
