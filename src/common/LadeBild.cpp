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
        // A name the path service refuses is no less missing than a file that is not there: the
        // operator is told, by the name the keypad asked for when there is no path to name.
        std::string benannt = Datei;
        try {
            benannt = Pfade().HolePfad(Datei);
        } catch (...) {
            // Refused again: the name it is.
        }
        try {
            plattform.Messages().Show("Picture '" + benannt + "' can not be loaded !");
        } catch (...) {
            // A message box that cannot be shown leaves the key without its picture.
        }
    }
    return bild;
}

}  // namespace kelvo
