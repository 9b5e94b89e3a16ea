#include "support/Dienste.h"

#include "platform/Failure.h"

namespace kelvo::test {

namespace {

Dienste& Speicher() {
    static Dienste dienste;
    return dienste;
}

class Parameter : public ParameterDienst {
  public:
    Variant HoleParameter(const std::string& name) override {
        auto& d = Aktuell();
        if (d.parameterFehler.count(name)) {
            throw Failure(failure::kInvalidCall, "test");
        }
        const auto it = d.parameter.find(name);
        return it == d.parameter.end() ? Variant() : it->second;
    }
};

class Pfad : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        auto& d = Aktuell();
        ++d.pfadAufrufe;
        if (d.pfadScheitert) {
            throw Failure(failure::kInvalidCall, "test");
        }
        std::string pfad = "/hmi/" + datei;
        for (char& c : pfad) {
            if (c == '\\') {
                c = '/';
            }
        }
        return pfad;
    }
};

class Fehler : public Dispatch {
  public:
    std::string TypeName() const override { return "FehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant> args) override {
        auto& d = Aktuell();
        if (method == "CloseMe") {
            ++d.closeMe;
            return {};
        }
        if (method != "ErrMessage" || args.size() != 5) {
            return Dispatch::Call(method, args);
        }
        if (d.fehlerAufrufScheitert) {
            throw Failure(failure::kInvalidCall, "test");
        }
        d.berichte.push_back({args[0].AsR8(), args[1].AsString(), args[2].AsString(),
                              args[3].AsString(), args[4].AsBoolean() == kTrue});
        if (d.beiBericht) {
            const auto hier = d.beiBericht;
            hier();
        }
        return {};
    }
};

struct Registrierung {
    Registrierung() { RegistriereDienste(); }
};

}  // namespace

void RegistriereDienste() {
    RegistriereParameterDienst([]() -> std::shared_ptr<ParameterDienst> {
        auto& d = Aktuell();
        ++d.parameterErstellt;
        return d.parameterNichtErstellbar ? nullptr : std::make_shared<Parameter>();
    });
    RegistrierePfadDienst([]() -> std::shared_ptr<PfadDienst> {
        return Aktuell().pfadNichtErstellbar ? nullptr : std::make_shared<Pfad>();
    });
    RegistriereFehlerDienst([]() -> std::shared_ptr<Dispatch> {
        auto& d = Aktuell();
        ++d.fehlerErstellt;
        return d.fehlerNichtErstellbar ? nullptr : std::make_shared<Fehler>();
    });
}

Dienste& Aktuell() {
    static Registrierung registrierung;
    return Speicher();
}

void Neu() {
    Aktuell();
    Speicher() = Dienste{};
}

}  // namespace kelvo::test
