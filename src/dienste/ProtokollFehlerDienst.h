#pragma once

#include <functional>
#include <string>

#include "platform/Dispatch.h"
#include "platform/Export.h"

namespace kelvo {

// Where the error reports go, one line each.
using Protokoll = std::function<void(const std::string& zeile)>;

// An error service that writes every report, with its text, as one line to a log: standard error
// unless the host gives its own. Answers "ErrMessage" with five arguments and "CloseMe".
class KELVO_EXPORT ProtokollFehlerDienst : public Dispatch {
  public:
    explicit ProtokollFehlerDienst(Protokoll protokoll = {});

    std::string TypeName() const override { return "FehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant> args) override;

  private:
    Protokoll protokoll_;
};

}  // namespace kelvo
