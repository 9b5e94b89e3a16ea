#pragma once

#include <filesystem>

namespace kelvo::test {

// A directory of the test's own under the system's temporary directory, removed with everything
// in it when the test ends.
class Ablage {
  public:
    Ablage();
    ~Ablage();
    Ablage(const Ablage&) = delete;
    Ablage& operator=(const Ablage&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

  private:
    std::filesystem::path pfad_;
};

}  // namespace kelvo::test
