#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "platform/Export.h"

namespace kelvo {

// What came of reading a stream whole: a file that a host or an operator names may be anything,
// so it is read only up to the size its reader can sensibly take.
struct BoundedText {
    enum class State { Whole, TooLong, Unreadable };
    State state = State::Whole;
    std::string text;  // the whole stream, only when Whole
};

// Reads the stream to its end, but never more than `limit` bytes into memory.
KELVO_EXPORT BoundedText ReadAtMost(std::istream& in, std::size_t limit);

}  // namespace kelvo
