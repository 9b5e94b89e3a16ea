#include "LineReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ScriptError.h"

namespace kelvo::sim {

LineReader::LineReader(int fd, std::string source)
    : fd_(fd), source_(std::move(source)), buffer_(size_t{64} << 10) {}

bool LineReader::Next(std::string& line) {
    line.clear();
    for (;;) {
        const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto lf = std::find(first, last, '\n');
        if (line.size() + static_cast<size_t>(lf - first) > kLongestLine) {
            throw ScriptError("line longer than " + std::to_string(kLongestLine) + " bytes");
        }
        line.append(first, lf);
        begin_ = static_cast<size_t>(lf - buffer_.begin());
        if (lf != last) {
            ++begin_;
            return true;
        }
        if (atEnd_) {
            // A last line without its LF is a line too.
            return !line.empty();
        }
        Fill();
    }
}

void LineReader::Fill() {
    ssize_t n = 0;
    do {
        n = read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        throw ScriptError("cannot read " + source_ + ": " + std::strerror(errno));
    }
    begin_ = 0;
    end_ = static_cast<size_t>(n);
    atEnd_ = n == 0;
}

}  // namespace kelvo::sim
