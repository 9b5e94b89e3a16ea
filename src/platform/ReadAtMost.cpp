#include "platform/ReadAtMost.h"

#include <vector>

namespace kelvo {

BoundedText ReadAtMost(std::istream& in, std::size_t limit) {
    BoundedText result;
    std::vector<char> chunk(64 * 1024);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > limit - result.text.size()) {
            return {BoundedText::State::TooLong, {}};
        }
        result.text.append(chunk.data(), got);
    }
    // read() stops at the end and at a failed read alike; only the end is the whole text.
    if (in.bad() || !in.eof()) {
        return {BoundedText::State::Unreadable, {}};
    }
    return result;
}

}  // namespace kelvo
