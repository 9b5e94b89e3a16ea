#include "platform/ReadAtMost.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace kelvo {

namespace {

// Takes what `read` gives, a chunk at a time, until it gives nothing, and never keeps more than
// `limit` bytes. `read` fills the buffer and says how much it filled; 0 at the end or a failure.
template <typename Read>
BoundedText Collect(std::size_t limit, Read read) {
    BoundedText result;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const std::size_t got = read(chunk.data(), chunk.size());
        if (got > limit - result.text.size()) {
            return {BoundedText::State::TooLong, {}};
        }
        if (got == 0) {
            return result;
        }
        result.text.append(chunk.data(), got);
    }
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

BoundedText ReadAtMost(std::istream& in, std::size_t limit) {
    BoundedText result = Collect(limit, [&](char* to, std::size_t size) -> std::size_t {
        if (!in) {
            return 0;
        }
        in.read(to, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in.gcount());
    });
    // read() stops at the end and at a failed read alike; only the end is the whole text.
    if (result.state == BoundedText::State::Whole && (in.bad() || !in.eof())) {
        return {BoundedText::State::Unreadable, {}};
    }
    return result;
}

std::optional<BoundedText> ReadFileAtMost(const std::filesystem::path& file, std::size_t limit) {
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        return std::nullopt;
    }
    BoundedText result = Collect(
        limit, [&](char* to, std::size_t size) { return std::fread(to, 1, size, in.get()); });
    if (result.state == BoundedText::State::Whole && std::ferror(in.get()) != 0) {
        return BoundedText{BoundedText::State::Unreadable, {}};
    }
    return result;
}

}  // namespace kelvo
