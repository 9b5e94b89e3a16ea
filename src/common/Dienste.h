#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Variant.h"

// The host's services. A host registers a factory for each once, at start-up; every user-interface
// thread then creates its own service from it at first use and keeps it in its module state.
namespace kelvo {

class KELVO_EXPORT ParameterDienst {
  public:
    virtual ~ParameterDienst() = default;
    virtual Variant HoleParameter(const std::string& name) = 0;
};

class KELVO_EXPORT PfadDienst {
  public:
    virtual ~PfadDienst() = default;
    // A picture name relative to the host's directories in, the full path out.
    virtual std::string HolePfad(const std::string& datei) = 0;
};

using ParameterDienstFabrik = std::function<std::shared_ptr<ParameterDienst>()>;
using PfadDienstFabrik = std::function<std::shared_ptr<PfadDienst>()>;
// The error service is reached by name: "ErrMessage" with five arguments, and "CloseMe".
using FehlerDienstFabrik = std::function<std::shared_ptr<Dispatch>()>;

// A later registration replaces the factory; services already created stay as they are.
KELVO_EXPORT void RegistriereParameterDienst(ParameterDienstFabrik fabrik);
KELVO_EXPORT void RegistrierePfadDienst(PfadDienstFabrik fabrik);
KELVO_EXPORT void RegistriereFehlerDienst(FehlerDienstFabrik fabrik);

}  // namespace kelvo
