#include "FuzzServices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/Dienste.h"
#include "platform/Failure.h"

namespace kelvo::fuzz {

namespace {

ServiceSettings* settings = nullptr;
HostEars* ears = nullptr;

void Hear(Trigger trigger) {
    if (ears) {
        ears->Heard(trigger);
    }
}

void Fail(ServiceMode mode) {
    if (mode == ServiceMode::CallFails) {
        ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
    }
    if (mode == ServiceMode::CallThrowsOther) {
        ThrowAs(ThrowKind::Other, failure::kInvalidCall);
    }
}

class Parameters : public ParameterDienst {
  public:
    Variant HoleParameter(const std::string& name) override {
        Hear(Trigger::ParameterRead);
        if (!settings) {
            return {};
        }
        Fail(settings->parameter);
        const auto it = settings->parameters.find(name);
        if (it == settings->parameters.end()) {
            return {};
        }
        if (it->second.fails) {
            ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
        }
        return it->second.variant;
    }
};

class Paths : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        Hear(Trigger::PathCall);
        const PathMode mode = settings ? settings->path : PathMode::Works;
        if (mode == PathMode::Fails) {
            ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
        }
        if (mode == PathMode::ThrowsOther) {
            ThrowAs(ThrowKind::StdException, failure::kInvalidCall);
        }
        return datei;
    }
};

// The report text always begins with the module's fixed fields, whatever failed.
constexpr std::string_view kReportStart = "###U:### ###B:false### ###F:0###";

class Errors : public Dispatch {
  public:
    std::string TypeName() const override { return "FehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant> args) override {
        if (method == "CloseMe") {
            return {};
        }
        if (method != "ErrMessage") {
            return Dispatch::Call(method, args);
        }
        if (args.size() != 5 || args[3].Type() != VarType::String ||
            args[3].AsString().rfind(kReportStart, 0) != 0 || args[4].Type() != VarType::Boolean) {
            std::fprintf(stderr, "kelvo_fuzz: an error report is not in its fixed form\n");
            std::abort();
        }
        Hear(Trigger::Report);
        if (settings) {
            Fail(settings->error);
        }
        return {};
    }
};

template <class Dienst>
std::shared_ptr<Dienst> Make(bool cannot) {
    return cannot ? nullptr : std::make_shared<Dienst>();
}

}  // namespace

void RegisterServices() {
    RegistriereParameterDienst([]() -> std::shared_ptr<ParameterDienst> {
        return Make<Parameters>(settings && settings->parameter == ServiceMode::CannotCreate);
    });
    RegistrierePfadDienst([]() -> std::shared_ptr<PfadDienst> {
        return Make<Paths>(settings && settings->path == PathMode::CannotCreate);
    });
    RegistriereFehlerDienst([]() -> std::shared_ptr<Dispatch> {
        return Make<Errors>(settings && settings->error == ServiceMode::CannotCreate);
    });
}

void ServeFor(ServiceSettings* s, HostEars* e) {
    settings = s;
    ears = e;
}

}  // namespace kelvo::fuzz
