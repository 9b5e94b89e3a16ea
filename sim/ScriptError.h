#pragma once

#include <stdexcept>

namespace kelvo::sim {

// A line the sim cannot run: the run stops there and the message names what is wrong.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kelvo::sim
