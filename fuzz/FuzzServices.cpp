#include "FuzzServices.h"

#include <cstdio>
#include <cstdlib>

#include "dienste/EinstellbareDienste.h"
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

// The report text always begins with the module's fixed fields, whatever failed.
constexpr std::string_view kReportStart = "###U:### ###B:false### ###F:0###";

EinstellbareDienste& Dienste() {
    static EinstellbareDienste dienste;
    return dienste;
}

// The test hosts' services, acting as the input sets them and telling the running input's ears.
void Configure(EinstellbareDienste& d) {
    d.vorErstellen = [&d] {
        d.parameterNichtErstellbar = settings && settings->parameter == ServiceMode::CannotCreate;
        d.pfadNichtErstellbar = settings && settings->path == PathMode::CannotCreate;
        d.fehlerNichtErstellbar = settings && settings->error == ServiceMode::CannotCreate;
    };
    d.beimParameter = [](const std::string& name) -> std::optional<Variant> {
        Hear(Trigger::ParameterRead);
        if (!settings) {
            return Variant();
        }
        Fail(settings->parameter);
        const auto it = settings->parameters.find(name);
        if (it == settings->parameters.end()) {
            return Variant();
        }
        if (it->second.fails) {
            ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
        }
        return it->second.variant;
    };
    d.beimPfad = [](const std::string&) {
        Hear(Trigger::PathCall);
        const PathMode mode = settings ? settings->path : PathMode::Works;
        if (mode == PathMode::Fails) {
            ThrowAs(ThrowKind::Failure, failure::kInvalidCall);
        }
        if (mode == PathMode::ThrowsOther) {
            ThrowAs(ThrowKind::StdException, failure::kInvalidCall);
        }
    };
    d.beiBericht = [&d] {
        const Bericht b = d.berichte.back();
        // An input may report without end; only the last report is of use here.
        d.berichte.clear();
        if (!b.festeForm || b.text.rfind(kReportStart, 0) != 0) {
            std::fprintf(stderr, "kelvo_fuzz: an error report is not in its fixed form\n");
            std::abort();
        }
        Hear(Trigger::Report);
        if (settings) {
            Fail(settings->error);
        }
    };
}

}  // namespace

void RegisterServices() {
    Configure(Dienste());
    RegistriereEinstellbareDienste(Dienste());
}

void ServeFor(ServiceSettings* s, HostEars* e) {
    settings = s;
    ears = e;
}

}  // namespace kelvo::fuzz
