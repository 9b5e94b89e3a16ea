#include "control/Eingabemaske.h"

#include <algorithm>
#include <cctype>

#include "common/Vorgang.h"
#include "control/Eintritt.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

// The bytes of the UTF-8 character that starts with `erstes`: a separator such as the Arabic one
// takes more than one.
size_t Zeichenlaenge(unsigned char erstes) {
    if (erstes >= 0xF0) {
        return 4;
    }
    if (erstes >= 0xE0) {
        return 3;
    }
    return erstes >= 0xC0 ? 2 : 1;
}

}  // namespace

std::shared_ptr<Eingabemaske> Eingabemaske::Create(std::shared_ptr<Backend> backend,
                                                   Optionen optionen) {
    if (!backend) {
        throw Failure(failure::kInvalidCall);
    }
    auto maske = std::make_shared<Eingabemaske>(Schluessel{}, std::move(backend), optionen);
    Eintritt eintritt(*maske);
    maske->ErzeugeKinder();
    if (!maske->Vollstaendig()) {
        throw Failure(failure::kCannotCreate);
    }
    maske->Verdrahte();
    maske->UserControl_Initialize();
    return maske;
}

Eingabemaske::Eingabemaske(Schluessel, std::shared_ptr<Backend> backend, Optionen optionen)
    : backend_(std::move(backend)), optionen_(optionen) {}

Eingabemaske::~Eingabemaske() {
    if (Vollstaendig()) {
        UserControl_Terminate();
    }
    beendet_ = true;
    // The children may outlive us for a moment in their back end; they must not call back.
    for (const auto& knopf : {Plus1, ESC, TasteOk, Minus1, TasteDel, TastePunkt, TastePlMi}) {
        if (knopf) {
            knopf->SetHandlers({});
        }
    }
    for (const auto& knopf : Taste) {
        if (knopf) {
            knopf->SetHandlers({});
        }
    }
    if (Zaehlintervall) {
        Zaehlintervall->SetHandler({});
    }
    if (UserControl) {
        UserControl->SetHandlers({});
    }
}

bool Eingabemaske::Vollstaendig() const {
    const bool knoepfe = Plus1 && ESC && TasteOk && Minus1 && TasteDel && TastePunkt && TastePlMi &&
                         std::all_of(Taste.begin(), Taste.end(), [](const auto& t) { return !!t; });
    return knoepfe && UserControl && Eingabe && Zaehlintervall && Warnung && Ausgabe;
}

void Eingabemaske::Nachholen() {
    while (!spaeter_.empty()) {
        auto aktion = std::move(spaeter_.front());
        spaeter_.erase(spaeter_.begin());
        aktion();
    }
}

void Eingabemaske::Ausloesen(const std::vector<std::function<void()>>& handler) {
    // A handler may subscribe further handlers; those hear the next event, not this one.
    const auto jetzt = handler;
    for (const auto& h : jetzt) {
        h();
    }
}

void Eingabemaske::OnEingabeFertig(std::function<void()> handler) {
    beiFertig_.push_back(std::move(handler));
}

void Eingabemaske::OnEingabeAenderung(std::function<void()> handler) {
    beiAenderung_.push_back(std::move(handler));
}

std::string Eingabemaske::Dezimaltrenner() const {
    return backend_->Locale().DecimalSeparator();
}

Variant Eingabemaske::Feld(const char* member) const {
    if (!z.Variable) {
        throw Failure(failure::kObjectNotSet);
    }
    return z.Variable->Get(member);
}

void Eingabemaske::FeldSetzen(const char* member, const Variant& wert) const {
    if (!z.Variable) {
        throw Failure(failure::kObjectNotSet);
    }
    z.Variable->Put(member, wert);
}

double Eingabemaske::DecPoint() const {
    return ToDouble(Feld("DecPoint"), Dezimaltrenner());
}

std::string Eingabemaske::KommaZeichen() {
    Vorgang v("KommaZeichen");
    std::string zeichen;
    v([&] {
        const std::string text = NumberText(1.1, Dezimaltrenner());
        zeichen = text.substr(1, Zeichenlaenge(static_cast<unsigned char>(text.at(1))));
    });
    return zeichen;
}

void Eingabemaske::SetVariable(std::shared_ptr<Dispatch> objekt) {
    if (tiefe_ > 0) {
        spaeter_.push_back(
            [this, objekt = std::move(objekt)]() mutable { SetVariable(std::move(objekt)); });
        return;
    }
    Eintritt eintritt(*this);
    Vorgang v("Variable");
    v([&] { z.Variable = objekt; });
    if (v.Test([&] {
            if (!objekt) {
                return false;
            }
            std::string name = objekt->TypeName();
            for (char& c : name) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return name == "KTRVAROUT" || name == "KTRVARIN";
        })) {
        v([&] { z.FarbeDisabled = kTrue; });
    }
}

std::shared_ptr<Dispatch> Eingabemaske::Variable() {
    return z.Variable;
}

void Eingabemaske::SetStartNachVorgang(bool wert) {
    if (tiefe_ > 0) {
        spaeter_.push_back([this, wert] { SetStartNachVorgang(wert); });
        return;
    }
    Eintritt eintritt(*this);
    SetStartSofort(wert);
}

bool Eingabemaske::Start() {
    return z.Start != kFalse;
}

}  // namespace kelvo
