#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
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

// The same for a file, read through the C library: its error flag tells a failed read from the
// end of the file on every standard library, where a file stream of libc++ ends at a failed read
// as at the end. Nothing when the file cannot be opened.
KELVO_EXPORT std::optional<BoundedText> ReadFileAtMost(const std::filesystem::path& file,
                                                       std::size_t limit);

}  // namespace kelvo
