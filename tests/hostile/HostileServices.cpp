#include "HostileServices.h"

#include <algorithm>
#include <memory>

#include "Callback.h"
#include "common/Dienste.h"
#include "platform/Dispatch.h"

namespace kelvo::hostile {

namespace {

class Parameters : public ParameterDienst {
  public:
    explicit Parameters(ServiceSettings& settings) : settings_(settings) {}
    Variant HoleParameter(const std::string& name) override {
        HostEars().Hear(Callback::ParameterService);
        const auto it = settings_.parameters.find(name);
        return it == settings_.parameters.end() ? Variant() : it->second;
    }

  private:
    ServiceSettings& settings_;
};

class Paths : public PfadDienst {
  public:
    explicit Paths(ServiceSettings& settings) : settings_(settings) {}
    std::string HolePfad(const std::string& datei) override {
        HostEars().Hear(Callback::PathService);
        std::string relative = datei;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        return (settings_.pictures / relative).string();
    }

  private:
    ServiceSettings& settings_;
};

class Errors : public Dispatch {
  public:
    explicit Errors(ServiceSettings& settings) : settings_(settings) {}
    std::string TypeName() const override { return "FehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant>) override {
        ++(method == "CloseMe" ? settings_.closeMe : settings_.reports);
        HostEars().Hear(Callback::ErrorService);
        return {};
    }

  private:
    ServiceSettings& settings_;
};

}  // namespace

void RegisterHostileServices(ServiceSettings& settings) {
    RegistriereParameterDienst([&settings] { return std::make_shared<Parameters>(settings); });
    RegistrierePfadDienst([&settings] { return std::make_shared<Paths>(settings); });
    RegistriereFehlerDienst([&settings] { return std::make_shared<Errors>(settings); });
}

void HostileMessages::Show(const std::string&) {
    ++settings_.messages;
    HostEars().Hear(Callback::MessageBox);
}

}  // namespace kelvo::hostile
