#include "Vorschau.h"

#include <string>
#include <utility>

#include "common/MGlobal.h"
#include "platform/Failure.h"

namespace kelvo::quick {

namespace {

class VorschauParameter : public ParameterDienst {
  public:
    VorschauParameter(int breite, std::shared_ptr<ParameterDienst> host)
        : breite_(breite), host_(std::move(host)) {}

    Variant HoleParameter(const std::string& name) override {
        if (name == "parameter<.aufloesung>") {
            return Variant(std::to_string(breite_));
        }
        if (name == "Ch-1.param_client<.arabisch>") {
            return Variant("False");
        }
        // A host service not made yet is made at the keypad's next use, with the host's factory.
        if (!host_) {
            throw Failure(failure::kCannotCreate);
        }
        return host_->HoleParameter(name);
    }

  private:
    int breite_;
    std::shared_ptr<ParameterDienst> host_;
};

}  // namespace

Vorschau::Vorschau(int breite) : vorher_(MGlobal().ParameterObjekt) {
    MGlobal().ParameterObjekt = std::make_shared<VorschauParameter>(breite, vorher_);
}

Vorschau::~Vorschau() {
    MGlobal().ParameterObjekt = std::move(vorher_);
}

}  // namespace kelvo::quick
