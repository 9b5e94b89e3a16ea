#pragma once

#include <memory>

#include "common/Dienste.h"
#include "control/WertFeld.h"

namespace kelvo::qt {

// While it lives, the keypads made on this thread read the parameters a form editor gives them:
// the chosen screen width, an entry that is never locked, left to right. The host's own
// parameter service is back once it is gone.
class Entwurfsparameter {
  public:
    explicit Entwurfsparameter(int breite);
    ~Entwurfsparameter();
    Entwurfsparameter(const Entwurfsparameter&) = delete;
    Entwurfsparameter& operator=(const Entwurfsparameter&) = delete;

  private:
    std::shared_ptr<ParameterDienst> vorher_;
};

// The field a form editor's keypad is opened on: a value within wide limits, so that the keypad
// shows itself untouched and marks no limit.
std::shared_ptr<WertFeld> Entwurfsfeld();

}  // namespace kelvo::qt
