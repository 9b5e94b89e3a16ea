#include "control/KelvoEingabemaske.h"

#include "common/MGlobal.h"
#include "control/Automation.h"
#include "control/Kern.h"

namespace kelvo {

KelvoEingabemaske::KelvoEingabemaske(std::shared_ptr<Backend> backend, Optionen optionen)
    : kern_(std::make_shared<Kern>(Kern{Eingabemaske::Create(std::move(backend), optionen)})) {}

KelvoEingabemaske::~KelvoEingabemaske() = default;

int KelvoEingabemaske::Aufloesung() const {
    return kern_->maske->Aufloesung();
}

std::string KelvoEingabemaske::KommaZeichen() {
    return kern_->maske->KommaZeichen();
}

void KelvoEingabemaske::Rahmen(Variant& X1, Variant& Y1, Variant& X2, int16_t& Y2) {
    kern_->maske->Rahmen(X1, Y1, X2, Y2);
}

void KelvoEingabemaske::SetVariable(std::shared_ptr<Dispatch> feld) {
    kern_->maske->SetVariable(std::move(feld));
}

std::shared_ptr<Dispatch> KelvoEingabemaske::Variable() const {
    return kern_->maske->Variable();
}

void KelvoEingabemaske::SetStart(bool start) {
    kern_->maske->SetStartNachVorgang(start);
}

bool KelvoEingabemaske::Start() const {
    return kern_->maske->Start();
}

bool KelvoEingabemaske::EingabeOffen() const {
    Eingabemaske& maske = *kern_->maske;
    return maske.State().Angezeigt != kFalse || (maske.Start() && maske.Variable());
}

void KelvoEingabemaske::OnEingabeFertig(std::function<void()> handler) {
    kern_->maske->OnEingabeFertig(std::move(handler));
}

void KelvoEingabemaske::OnEingabeAenderung(std::function<void()> handler) {
    kern_->maske->OnEingabeAenderung(std::move(handler));
}

std::shared_ptr<EingabemaskeAutomation> KelvoEingabemaske::Automation() {
    return std::make_shared<EingabemaskeAutomation>(kern_);
}

void KelvoEingabemaske::MGlobalZuruecksetzen() {
    kelvo::MGlobalZuruecksetzen();
}

}  // namespace kelvo
