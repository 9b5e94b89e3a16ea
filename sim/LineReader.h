#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelvo::sim {

// Reads a script one line at a time from a file descriptor, so that a script of any length, or
// one that never ends, holds no more than one line in memory.
class LineReader {
  public:
    // The longest line, without its line end; a longer one is refused as soon as it passes this.
    static constexpr size_t kLongestLine = size_t{16} << 20;

    // `source` names what is read in messages: "standard input", or the FILE quoted.
    LineReader(int fd, std::string source);

    // The next line without its LF into `line`; false at the end of the script. Throws a
    // ScriptError for a line that cannot be read or is too long.
    bool Next(std::string& line);

  private:
    void Fill();

    int fd_;
    std::string source_;
    std::vector<char> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace kelvo::sim
