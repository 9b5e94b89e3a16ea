#include "common/LadeBild.h"

#include "common/DienstErzeugung.h"
#include "common/MGlobal.h"

namespace kelvo {

namespace {

PfadDienst& Pfade() {
    auto& m = MGlobal();
    if (!m.PfadObjekt) {
        m.PfadObjekt = ErzeugePfadDienst();
    }
    return *m.PfadObjekt;
}

}  // namespace

PictureHandle LadeBild(const std::string& Datei, Backend& plattform) {
    PictureHandle bild;
    bool fehlgeschlagen = false;
    try {
        bild = plattform.Pictures().Load(Pfade().HolePfad(Datei));
    } catch (...) {
        fehlgeschlagen = true;
    }
    if (fehlgeschlagen) {
        try {
            const std::string pfad = Pfade().HolePfad(Datei);
            plattform.Messages().Show("Picture '" + pfad + "' can not be loaded !");
        } catch (...) {
            // Without a path there is nothing to tell the operator; the key stays without picture.
        }
    }
    return bild;
}

}  // namespace kelvo
