#include "Schirmprobe.h"

#include <QCoreApplication>

#include "Fronts.h"
#include "common/MGlobal.h"

namespace kelvo::hostile {

const char* Name(Art art) {
    return art == Art::Delete ? "delete" : "deleteLater";
}

void Loesche(Keypad& k, Art art) {
    art == Art::Delete ? k.Delete() : k.DeleteLater();
}

void Schirmprobe::Aufbauen(const std::string& front) {
    MGlobalZuruecksetzen();
    einstellungen.pictures = KELVO_ASSETS_DIR;
    einstellungen.parameters["parameter<.aufloesung>"] = Variant("1280");
    RegisterHostileServices(einstellungen);
    schirm = MakeScreen(front);
    eingabe = std::make_unique<Input>(schirm->Window());
}

void Schirmprobe::Abbauen(std::initializer_list<Keypad*> keypads) {
    HostEars().Listen({});
    for (Keypad* k : keypads) {
        if (k && k->Alive()) {
            k->Delete();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    eingabe.reset();
    schirm.reset();
    MGlobalZuruecksetzen();
}

std::shared_ptr<HostileField> Schirmprobe::Feld(int32_t wert) {
    auto feld = std::make_shared<HostileField>("KTRVAROUT");
    feld->Set("Value", Variant(wert));
    feld->Set("DecPoint", Variant(int16_t{0}));
    feld->Set("LimitMin", Variant(0));
    feld->Set("LimitMax", Variant(999));
    return feld;
}

void Schirmprobe::Oeffne(Keypad& k, const std::shared_ptr<HostileField>& feld) {
    k.SetVariable(feld);
    k.SetStart(true);
    k.SetVisible(true);
    Input::Settle(false);
}

QPoint Schirmprobe::Mitte(const Keypad& k, const char* taste) const {
    const Key* key = FindKey(k.Keys(), taste);
    EXPECT_NE(key, nullptr) << taste;
    return key ? k.InWindow(key->rect.center()) : QPoint();
}

Variant Schirmprobe::DreiUndOk(Keypad& k) {
    auto feld = Feld(0);
    Oeffne(k, feld);
    eingabe->Click(Mitte(k, "Taste3"));
    Input::Settle(false);
    eingabe->Click(Mitte(k, "TasteOk"));
    Input::Settle(true);
    return feld->Peek("Value");
}

}  // namespace kelvo::hostile
