#include "dienste/EinstellbareDienste.h"

#include <memory>

#include "common/Dienste.h"
#include "platform/Dispatch.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

[[noreturn]] void Scheitere(const EinstellbareDienste& d) {
    throw Failure(failure::kInvalidCall, d.quelle);
}

class Parameter : public ParameterDienst {
  public:
    explicit Parameter(EinstellbareDienste& d) : d_(d) {}

    Variant HoleParameter(const std::string& name) override {
        if (d_.beimParameter) {
            if (auto antwort = d_.beimParameter(name)) {
                return *antwort;
            }
        }
        if (d_.parameterFehler.count(name)) {
            Scheitere(d_);
        }
        const auto it = d_.parameter.find(name);
        return it == d_.parameter.end() ? Variant() : it->second;
    }

  private:
    EinstellbareDienste& d_;
};

class Pfad : public PfadDienst {
  public:
    explicit Pfad(EinstellbareDienste& d) : d_(d) {}

    std::string HolePfad(const std::string& datei) override {
        ++d_.pfadAufrufe;
        if (d_.beimPfad) {
            d_.beimPfad(datei);
        }
        if (d_.pfadScheitert) {
            Scheitere(d_);
        }
        return HmiPfad(datei);
    }

  private:
    EinstellbareDienste& d_;
};

Bericht Lies(std::span<Variant> args) {
    const bool form = args[0].Type() == VarType::R8 && args[1].Type() == VarType::String &&
                      args[2].Type() == VarType::String && args[3].Type() == VarType::String &&
                      args[4].Type() == VarType::Boolean;
    if (!form) {
        return {};
    }
    return {args[0].AsR8(),     args[1].AsString(),           args[2].AsString(),
            args[3].AsString(), args[4].AsBoolean() == kTrue, true};
}

class Fehler : public Dispatch {
  public:
    explicit Fehler(EinstellbareDienste& d) : d_(d) {}

    std::string TypeName() const override { return "FehlerDienst"; }

    Variant Call(const std::string& method, std::span<Variant> args) override {
        if (method == "CloseMe" && args.empty()) {
            ++d_.closeMe;
            Nimm(d_.beiCloseMe);
            return {};
        }
        if (method != "ErrMessage" || args.size() != 5) {
            return Dispatch::Call(method, args);
        }
        if (d_.fehlerAufrufScheitert) {
            Scheitere(d_);
        }
        d_.berichte.push_back(Lies(args));
        Nimm(d_.beiBericht);
        return {};
    }

  private:
    // A copy runs, so the host may set another one from inside it.
    static void Nimm(const std::function<void()>& handler) {
        if (handler) {
            const auto jetzt = handler;
            jetzt();
        }
    }

    EinstellbareDienste& d_;
};

template <class Dienst, class Basis>
std::shared_ptr<Basis> Erstelle(EinstellbareDienste& d, int& gezaehlt,
                                bool EinstellbareDienste::*nicht) {
    if (d.vorErstellen) {
        d.vorErstellen();
    }
    ++gezaehlt;
    if (d.*nicht) {
        return nullptr;
    }
    return std::make_shared<Dienst>(d);
}

}  // namespace

std::string HmiPfad(const std::string& datei) {
    std::string pfad = "/hmi/" + datei;
    for (char& c : pfad) {
        if (c == '\\') {
            c = '/';
        }
    }
    return pfad;
}

void RegistriereEinstellbareDienste(EinstellbareDienste& d) {
    RegistriereParameterDienst([&d] {
        return Erstelle<Parameter, ParameterDienst>(d, d.parameterErstellt,
                                                    &EinstellbareDienste::parameterNichtErstellbar);
    });
    RegistrierePfadDienst([&d] {
        return Erstelle<Pfad, PfadDienst>(d, d.pfadErstellt,
                                          &EinstellbareDienste::pfadNichtErstellbar);
    });
    RegistriereFehlerDienst([&d] {
        return Erstelle<Fehler, Dispatch>(d, d.fehlerErstellt,
                                          &EinstellbareDienste::fehlerNichtErstellbar);
    });
}

}  // namespace kelvo
