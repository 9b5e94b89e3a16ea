#pragma once

#include <string>

namespace kelvo {

// Runs an operation's steps under the failure convention: a step that fails is reported under the
// operation's name and the operation goes on with its next step. No failure leaves a step.
class Vorgang {
  public:
    explicit Vorgang(std::string name) : name_(std::move(name)) {}

    template <class Schritt>
    void operator()(Schritt&& schritt) noexcept {
        try {
            schritt();
        } catch (...) {
            Melde();
        }
    }

    // The test of a conditional step. A test that fails counts as passed, so the first branch runs.
    template <class Bedingung>
    bool Test(Bedingung&& bedingung) noexcept {
        try {
            return static_cast<bool>(bedingung());
        } catch (...) {
            Melde();
            return true;
        }
    }

    const std::string& Name() const { return name_; }

  private:
    // Reports the exception in flight; anything that is not a Failure becomes one.
    void Melde() noexcept;

    std::string name_;
};

}  // namespace kelvo
