#include "HostServices.h"

#include <memory>

#include "Numbers.h"
#include "common/Dienste.h"
#include "platform/Dispatch.h"

namespace kelvo::sim {

namespace {

class Parameters : public ParameterDienst {
  public:
    explicit Parameters(const HostSettings& settings) : settings_(settings) {}

    Variant HoleParameter(const std::string& name) override {
        const auto it = settings_.parameters.find(name);
        if (it == settings_.parameters.end()) {
            return {};
        }
        if (it->second.fails) {
            throw ReadFailure();
        }
        return it->second.value;
    }

  private:
    const HostSettings& settings_;
};

class Paths : public PfadDienst {
  public:
    explicit Paths(const HostSettings& settings) : settings_(settings) {}

    std::string HolePfad(const std::string& datei) override {
        if (settings_.pathFails) {
            throw Failure(failure::kInvalidCall, "sim");
        }
        return HostPath(datei);
    }

  private:
    const HostSettings& settings_;
};

// Reached by name, as the keypad calls its error service.
class Errors : public Dispatch {
  public:
    explicit Errors(Transcript& transcript) : transcript_(transcript) {}

    std::string TypeName() const override { return "FehlerDienst"; }

    Variant Call(const std::string& method, std::span<Variant> args) override {
        if (method == "CloseMe" && args.empty()) {
            transcript_.Line("closeme");
            return {};
        }
        if (method == "ErrMessage" && args.size() == 5) {
            transcript_.Line("report " + FormatNumber(args[0].AsR8()) + " " +
                             Quoted(args[1].AsString()) + " " + Quoted(args[2].AsString()) + " " +
                             Quoted(args[3].AsString()) +
                             " first=" + BoolText(args[4].AsBoolean() != kFalse));
            return {};
        }
        return Dispatch::Call(method, args);
    }

  private:
    Transcript& transcript_;
};

}  // namespace

std::string HostPath(const std::string& name) {
    std::string path = "/hmi/" + name;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

void RegisterHostServices(const HostSettings& settings, Transcript& transcript) {
    RegistriereParameterDienst([&settings] { return std::make_shared<Parameters>(settings); });
    RegistrierePfadDienst([&settings] { return std::make_shared<Paths>(settings); });
    RegistriereFehlerDienst([&transcript] { return std::make_shared<Errors>(transcript); });
}

}  // namespace kelvo::sim
