#pragma once

#include <memory>

#include "common/Dienste.h"

namespace kelvo::quick {

// While it lives, a keypad made on this thread is laid out for the given screen width and left to
// right, as a preview shows it; every other parameter is the host's. The host's own parameter
// service is back once it is gone.
class Vorschau {
  public:
    explicit Vorschau(int breite);
    ~Vorschau();
    Vorschau(const Vorschau&) = delete;
    Vorschau& operator=(const Vorschau&) = delete;

  private:
    std::shared_ptr<ParameterDienst> vorher_;
};

}  // namespace kelvo::quick
