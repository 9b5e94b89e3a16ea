#include "common/DienstErzeugung.h"

#include <mutex>

#include "common/MGlobal.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

// Factories are shared by every thread; the services made from them are not.
struct Fabriken {
    std::mutex mutex;
    ParameterDienstFabrik parameter;
    PfadDienstFabrik pfad;
    FehlerDienstFabrik fehler;
};

Fabriken& Registry() {
    static Fabriken fabriken;
    return fabriken;
}

template <class Fabrik>
void Setze(Fabrik Fabriken::*slot, Fabrik fabrik) {
    std::lock_guard lock(Registry().mutex);
    Registry().*slot = std::move(fabrik);
}

template <class Fabrik>
auto Erzeuge(Fabrik Fabriken::*slot) {
    Fabrik fabrik;
    {
        std::lock_guard lock(Registry().mutex);
        fabrik = Registry().*slot;
    }
    if (!fabrik) {
        throw Failure(failure::kCannotCreate);
    }
    auto dienst = fabrik();
    if (!dienst) {
        throw Failure(failure::kCannotCreate);
    }
    return dienst;
}

}  // namespace

void RegistriereParameterDienst(ParameterDienstFabrik fabrik) {
    Setze(&Fabriken::parameter, std::move(fabrik));
}

void RegistrierePfadDienst(PfadDienstFabrik fabrik) {
    Setze(&Fabriken::pfad, std::move(fabrik));
}

void RegistriereFehlerDienst(FehlerDienstFabrik fabrik) {
    Setze(&Fabriken::fehler, std::move(fabrik));
}

std::shared_ptr<ParameterDienst> ErzeugeParameterDienst() {
    return Erzeuge(&Fabriken::parameter);
}

std::shared_ptr<PfadDienst> ErzeugePfadDienst() {
    return Erzeuge(&Fabriken::pfad);
}

std::shared_ptr<Dispatch> ErzeugeFehlerDienst() {
    return Erzeuge(&Fabriken::fehler);
}

ParameterDienst& Parameter() {
    auto& modul = MGlobal();
    if (!modul.ParameterObjekt) {
        modul.ParameterObjekt = ErzeugeParameterDienst();
    }
    return *modul.ParameterObjekt;
}

}  // namespace kelvo
