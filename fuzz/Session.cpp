#include "Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Trace.h"
#include "common/Farben.h"
#include "common/MGlobal.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "support/Invarianten.h"

namespace kelvo::fuzz {

namespace {

// An object the host hands over where a number is expected.
class HostObject : public Dispatch {
  public:
    std::string TypeName() const override { return "HostObject"; }
};

bool HasFaults(const Dispatch* field) {
    const auto* f = dynamic_cast<const FuzzField*>(field);
    return f && f->HasFaults();
}

}  // namespace

Session::Session() : hostObject_(std::make_shared<HostObject>()) {
    MGlobalZuruecksetzen();
    ServeFor(&services_, this);
    platform_.OnMessage([this](const std::string&) { Heard(Trigger::MessageBox); });
}

Session::~Session() {
    hooks_.clear();
    // Ending the keypads runs their termination, which may still report.
    for (auto& slot : slots_) {
        slot.reset();
    }
    instances_.clear();
    fields_.clear();
    ServeFor(nullptr, nullptr);
    MGlobalZuruecksetzen();
}

void Session::Run(Reader& reader) {
    const bool trace = std::getenv("KELVO_FUZZ_TRACE") != nullptr;
    while (!reader.AtEnd()) {
        const Step step = reader.ReadStep(hostObject_);
        const Op op = step.op;
        if (trace) {
            std::fprintf(stderr, "%s\n", Describe(step).c_str());
        }
        std::vector<bool> faultyBefore;
        for (const Instance& instance : instances_) {
            faultyBefore.push_back(Faulty(instance));
        }
        fieldFaultFired_ = false;
        try {
            Apply(step);
        } catch (...) {
            Violation("an exception left the keypad", nullptr);
        }
        for (size_t i = 0; i < instances_.size(); ++i) {
            Instance& instance = instances_[i];
            const bool before = i < faultyBefore.size() && faultyBefore[i];
            if (before || fieldFaultFired_ || Faulty(instance)) {
                instance.unchecked = true;
            }
        }
        // A clean activation that formatted the text afresh leaves nothing spoilt behind.
        Instance* instance = CurrentInstance();
        const auto control = instance ? instance->control.lock() : nullptr;
        if (op == Op::Start && control && !fieldFaultFired_ && !Faulty(*instance) &&
            control->Start() && TextIsFresh(control->State())) {
            instance->unchecked = false;
        }
        Check();
    }
}

void Session::Written(Dispatch& field, const std::string& member, const Variant& value) {
    if (hostWriting_) {
        return;
    }
    if (member == kMembers[0]) {
        CommitWritten(field, value);
    }
    // Activation marks the field green; that is where the entry opens.
    if ((member == kMembers[4] || member == kMembers[5]) && value == Variant(farbe::kGruen)) {
        for (Instance& instance : instances_) {
            const auto control = instance.control.lock();
            if (control && control->State().Variable.get() == &field && control->Start()) {
                instance.openOn = &field;
            }
        }
    }
    Heard(Trigger::FieldWrite);
}

void Session::CommitWritten(Dispatch& field, const Variant& value) {
    const std::string sep = platform_.DecimalSeparator();
    bool asked = false;
    bool within = false;
    const Zustand* last = nullptr;
    for (const Instance& instance : instances_) {
        const auto control = instance.control.lock();
        if (!control || control->State().Variable.get() != &field) {
            continue;
        }
        if (instance.unchecked || fieldFaultFired_ || Faulty(instance)) {
            return;
        }
        double decPoint = 0;
        try {
            const auto* own = dynamic_cast<const FuzzField*>(&field);
            decPoint = ToDouble(own ? own->Member(1).variant : field.Get("DecPoint"), sep);
        } catch (...) {
            return;
        }
        const Zustand& z = control->State();
        asked = true;
        last = &z;
        // A locked entry never commits; only ESC is open to the operator.
        if (z.Gesperrt == kFalse && test::InnerhalbDerGrenzen(value, decPoint, z)) {
            within = true;
        }
    }
    if (asked && !within) {
        Violation("a committed value lies beyond the limits, or a locked entry committed", last);
    }
}

void Session::Check() {
    const std::string sep = platform_.DecimalSeparator();
    for (Instance& instance : instances_) {
        const auto control = instance.control.lock();
        if (!control) {
            continue;
        }
        const Zustand& z = control->State();
        if (z.OkZaehler > 2) {
            Violation("OkZaehler is above 2", &z);
        }
        if (!z.Variable || !control->Start()) {
            instance.openOn = nullptr;
        }
        const bool open = z.Variable && z.Variable.get() == instance.openOn;
        if (open && !instance.unchecked && !test::IstAnzeigeform(z.Anzeigetext, sep)) {
            Violation("the display text is not in one of its forms", &z);
        }
    }
    if (MGlobal().FehlerZaehler < 0) {
        Violation("FehlerZaehler is negative", nullptr);
    }
}

bool Session::Faulty(const Instance& instance) const {
    const headless::HeadlessBackend& window = *instance.window;
    for (const auto& child : window.Children()) {
        if (child->Injected().Any()) {
            return true;
        }
    }
    if ((window.TimerChild() && window.TimerChild()->Injected().Any()) ||
        (window.SurfaceOf() && window.SurfaceOf()->Injected().Any())) {
        return true;
    }
    const auto control = instance.control.lock();
    return control && HasFaults(control->State().Variable.get());
}

bool Session::TextIsFresh(const Zustand& z) const {
    try {
        return FormatPattern(z.Wert, z.Zahlenformat, platform_.DecimalSeparator()) == z.Anzeigetext;
    } catch (...) {
        return false;
    }
}

void Session::Violation(const std::string& what, const Zustand* z) const {
    std::fprintf(stderr, "kelvo_fuzz: %s\n", what.c_str());
    if (z) {
        std::fprintf(stderr,
                     "  Anzeigetext=\"%s\" Wert=%.17g WertMin=%.17g WertMax=%.17g "
                     "Zahlenformat=\"%s\" OkZaehler=%d Gesperrt=%d separator=\"%s\"\n",
                     z->Anzeigetext.c_str(), z->Wert, z->WertMin, z->WertMax,
                     z->Zahlenformat.c_str(), z->OkZaehler, z->Gesperrt,
                     platform_.DecimalSeparator().c_str());
    }
    std::abort();
}

Session::Instance* Session::CurrentInstance() {
    const size_t i = slotInstance_[current_];
    return i < instances_.size() ? &instances_[i] : nullptr;
}

}  // namespace kelvo::fuzz
