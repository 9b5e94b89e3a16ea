#include "HostileHost.h"

#include "common/Farben.h"
#include "common/MGlobal.h"
#include "platform/Conversions.h"
#include "support/Invarianten.h"

// What must hold after every step of the hostile host, whatever it did.
namespace kelvo::hostile {

// What the keypad writes into the Value must lie within the limits it read at activation, unless
// a fault or a wild value since then leaves nothing to hold it to.
void HostileHost::Written(HostileField& field, const std::string& member, const Variant& value) {
    // Activation marks the field green; that is where the entry opens. The write does not say
    // which keypad made it: when two started keypads share the field, the one that did not
    // activate still holds its old text and keys, so neither counts as opened.
    if ((member == "BackColor" || member == "BackColorDisabled") &&
        value == Variant(farbe::kGruen)) {
        Watched* cause = nullptr;
        int candidates = 0;
        for (auto& watched : keypads_) {
            const auto core = watched->core.lock();
            if (core && core->State().Variable.get() == &field && core->Start()) {
                cause = watched.get();
                ++candidates;
            }
        }
        if (candidates == 1) {
            cause->openOn = &field;
        }
    }
    if (member != "Value") {
        return;
    }
    std::vector<test::Gebunden> bound;
    for (auto& watched : keypads_) {
        const auto core = watched->core.lock();
        if (!core || core->State().Variable.get() != &field) {
            continue;
        }
        if (Spoilt(*watched) || HostileField::Refusals() != refusalsAtStep_) {
            return;
        }
        try {
            bound.push_back(
                {&core->State(),
                 ToDouble(field.Peek("DecPoint"), core->Platform().Locale().DecimalSeparator())});
        } catch (...) {
            return;
        }
    }
    if (!test::ErlaubterWert(value, bound)) {
        Violation("a committed value lies beyond the limits, or a locked entry committed",
                  bound.back().z);
    }
}

void HostileHost::Check() {
    for (auto& watched : keypads_) {
        if (HostileField::Refusals() != refusalsAtStep_ || Spoilt(*watched)) {
            watched->unchecked = true;
        }
        if (watched->pendingFertig) {
            if (Stands(*watched)) {
                Violation("Aenderung without its Fertig");
            }
            watched->pendingFertig = false;
        }
        const auto core = watched->core.lock();
        if (!core) {
            continue;
        }
        const Zustand& z = core->State();
        if (z.OkZaehler > 2) {
            Violation("OkZaehler is above 2", &z);
        }
        if (!z.Variable || !core->Start()) {
            watched->openOn = nullptr;
        }
        const bool open = z.Variable && z.Variable.get() == watched->openOn;
        if (open && !watched->unchecked &&
            !test::IstAnzeigeform(z.Anzeigetext, core->Platform().Locale().DecimalSeparator())) {
            Violation("the display text is not in one of its forms", &z);
        }
    }
    if (MGlobal().FehlerZaehler < 0) {
        Violation("FehlerZaehler is negative");
    }
}

// Faults on its field, or a value given to it that no entry can be held to.
bool HostileHost::Spoilt(const Watched& watched) const {
    if (watched.unchecked) {
        return true;
    }
    const auto core = watched.core.lock();
    const auto* field =
        core ? dynamic_cast<const HostileField*>(core->State().Variable.get()) : nullptr;
    return field && (field->HasFaults() || wild_.count(field));
}

void HostileHost::Violation(const std::string& what, const Zustand* z) {
    if (!failures_.empty()) {
        return;
    }
    std::string text = "hostile: seed " + std::to_string(seed_) + ", step " +
                       std::to_string(step_) + " (" + doing_ + "): " + what;
    if (z) {
        text += "; Anzeigetext=\"" + z->Anzeigetext + "\" Wert=" + std::to_string(z->Wert) +
                " WertMin=" + std::to_string(z->WertMin) +
                " WertMax=" + std::to_string(z->WertMax) + " Zahlenformat=\"" + z->Zahlenformat +
                "\" OkZaehler=" + std::to_string(z->OkZaehler) +
                " Gesperrt=" + std::to_string(z->Gesperrt);
    }
    text += "; replay: kelvo_hostile --seed " + std::to_string(seed_) + " --steps " +
            std::to_string(step_ + 1) + " --trace";
    failures_.push_back(text);
}

}  // namespace kelvo::hostile
