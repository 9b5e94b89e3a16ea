#include "Entwurf.h"

#include <string>
#include <utility>

#include "common/MGlobal.h"
#include "platform/Failure.h"

namespace kelvo::qt {

namespace {

class Parameter : public ParameterDienst {
  public:
    explicit Parameter(int breite) : breite_(breite) {}
    Variant HoleParameter(const std::string& name) override {
        if (name == "parameter<.aufloesung>") {
            return Variant(std::to_string(breite_));
        }
        if (name == "parameter<.fph_vor>" || name == "Ch1.T_zyk_linie<.mw_keineeing>" ||
            name == "Ch-1.param_client<.arabisch>") {
            return Variant("False");
        }
        throw Failure(failure::kInvalidCall);
    }

  private:
    int breite_;
};

}  // namespace

Entwurfsparameter::Entwurfsparameter(int breite)
    : vorher_(std::exchange(MGlobal().ParameterObjekt, std::make_shared<Parameter>(breite))) {}

Entwurfsparameter::~Entwurfsparameter() {
    MGlobal().ParameterObjekt = std::move(vorher_);
}

std::shared_ptr<WertFeld> Entwurfsfeld() {
    auto feld = std::make_shared<WertFeld>("KTRVAROUT");
    feld->Put("Value", Variant(int32_t{0}));
    feld->Put("DecPoint", Variant(int16_t{2}));
    feld->Put("LimitMin", Variant(-99999));
    feld->Put("LimitMax", Variant(99999));
    return feld;
}

}  // namespace kelvo::qt
