#pragma once

#include <ostream>
#include <string>

namespace kelvo::sim {

// Where the sim prints what the host sees. Once the script is over it is closed, so that the
// instances ended on the way out add nothing to the transcript.
class Transcript {
  public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    void Line(const std::string& text);
    void Close() { open_ = false; }
    void Flush() { out_.flush(); }

  private:
    std::ostream& out_;
    bool open_ = true;
};

// A text in double quotes, with \" and \\ for the quote and the backslash.
std::string Quoted(const std::string& text);

// "true" or "false".
const char* BoolText(bool b);

}  // namespace kelvo::sim
