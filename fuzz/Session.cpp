#include "Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Checked.h"
#include "Trace.h"
#include "common/Farben.h"
#include "common/MGlobal.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "platform/ValueTypes.h"
#include "support/Invarianten.h"

namespace kelvo::fuzz {

namespace {

// An object the host hands over where a number is expected.
class HostObject : public Dispatch {
  public:
    std::string TypeName() const override { return "HostObject"; }
};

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
        if (trace) {
            std::fprintf(stderr, "%s\n", Describe(step).c_str());
        }
        fieldFaultFired_ = false;
        hostActedInRead_ = false;
        hostActed_ = false;
        valueWrites_.clear();
        Instance* target = CurrentInstance();
        auto* ok = target ? target->window->ButtonNamed(std::string(kButtons[kOkKey])) : nullptr;
        const bool okReachable = ok && ok->StoredEnabled() && ok->StoredVisible();
        try {
            Apply(step);
        } catch (...) {
            Violation("an exception left the keypad", nullptr);
        }
        FollowTyped(step, target, okReachable);
        for (Instance& instance : instances_) {
            const auto control = instance.control.lock();
            if (!control) {
                continue;
            }
            const bool before = instance.faulty;
            instance.faulty = SpoilsText(instance);
            if (before || fieldFaultFired_ || instance.faulty) {
                // Such a fault spoils the text only through the entry keys; every other path
                // formats it or takes a character off, and is checked.
                instance.unchecked = instance.unchecked || PressesKeys(step.op);
            } else if (instance.activated && control->Start() && TextIsFresh(control->State())) {
                // A clean activation that formatted the text afresh leaves nothing spoilt behind,
                // whichever way the host started it.
                instance.unchecked = false;
                BeginTyped(instance, *control);
            }
            instance.activated = false;
        }
        Check();
    }
}

void Session::FieldFaultFired(size_t member) {
    if (member == kDecPoint) {
        fieldFaultFired_ = true;
    }
}

void Session::Written(Dispatch& field, const std::string& member, const Variant& value) {
    if (hostWriting_) {
        return;
    }
    if (member == kMembers[0]) {
        valueWrites_.emplace_back(&field, value);
        CommitWritten(field, value);
    }
    // Activation marks the field green; that is where the entry opens. The write does not say
    // which keypad made it: when two started keypads share the field, the one that did not
    // activate still holds its old text and keys, so neither counts as opened.
    if ((member == kMembers[4] || member == kMembers[5]) && value == Variant(farbe::kGruen)) {
        Instance* writer = nullptr;
        size_t candidates = 0;
        for (Instance& instance : instances_) {
            const auto control = instance.control.lock();
            if (control && control->State().Variable.get() == &field && control->Start()) {
                writer = &instance;
                ++candidates;
            }
        }
        if (candidates == 1) {
            writer->openOn = &field;
            writer->activated = true;
        }
    }
    Heard(Trigger::FieldWrite);
}

void Session::CommitWritten(Dispatch& field, const Variant& value) {
    ++Checked().valueWrites;
    const std::string sep = platform_.DecimalSeparator();
    bool asked = false;
    bool limitsAsked = false;
    bool allowed = false;
    const Zustand* last = nullptr;
    for (const Instance& instance : instances_) {
        const auto control = instance.control.lock();
        if (!control || control->State().Variable.get() != &field) {
            continue;
        }
        // Only the scaled types carry decimals; the keypad wrote one of them only with a DecPoint
        // it could read.
        const bool skaliert = ValueTypeOf(value.Type()).scalesByDecPoint;
        double decPoint = 0;
        try {
            const auto* own = dynamic_cast<const FuzzField*>(&field);
            decPoint = ToDouble(own ? own->Member(kDecPoint).variant : field.Get("DecPoint"), sep);
        } catch (...) {
            if (skaliert) {
                return;
            }
        }
        const Zustand& z = control->State();
        // A fault spoils the limits only while it is there: OK checks the value afresh.
        const bool limits = !SpoilsCommit(instance);
        // The keypad reads its value, then DecPoint, then writes; a host acting inside a field
        // read may have started an entry on another value in between.
        const std::optional<bool> held =
            hostActedInRead_ ? std::nullopt : test::GleichDemGehaltenen(value, decPoint, z);
        if (!limits && !held) {
            continue;
        }
        asked = true;
        limitsAsked = limitsAsked || limits;
        last = &z;
        // A locked entry never commits; only ESC is open to the operator.
        const bool within =
            !limits || (z.Gesperrt == kFalse && test::InnerhalbDerGrenzen(value, decPoint, z));
        if (within && held.value_or(true)) {
            allowed = true;
        }
    }
    if (asked) {
        ++Checked().valueChecked;
        if (!limitsAsked) {
            ++Checked().valueHeldOnly;
        }
    }
    if (asked && !allowed) {
        Violation(
            "a committed value is not the one entered or lies beyond the limits, or a locked "
            "entry committed",
            last);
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
        if (!z.Variable || z.Variable.get() != instance.openOn) {
            continue;
        }
        ++Checked().openStates;
        if (instance.unchecked) {
            continue;
        }
        ++Checked().openChecked;
        if (!test::IstAnzeigeform(z.Anzeigetext, sep)) {
            Violation("the display text is not in one of its forms", &z);
        }
    }
    if (MGlobal().FehlerZaehler < 0) {
        Violation("FehlerZaehler is negative", nullptr);
    }
}

bool Session::PressesKeys(Op op) {
    return op == Op::Down || op == Op::Up || op == Op::Press || op == Op::KeyDown ||
           op == Op::KeyUp;
}

bool Session::SpoilsText(const Instance& instance) const {
    // A DecPoint that cannot be read fails every test that asks for it, so the entry keys take
    // their first branches and append separators. The keypad then turns the digit keys off, but a
    // fault on a key's Enabled leaves it on; and a fault that leaves the separator key enabled
    // after the separator was typed lets the operator type a second one. The other faults only
    // change which branch a failed test takes, and every branch leaves the text in its forms.
    const auto control = instance.control.lock();
    const std::shared_ptr<Dispatch> field = control ? control->State().Variable : nullptr;
    if (const auto* own = dynamic_cast<const FuzzField*>(field.get())) {
        if (own->DecPointFails() || !Readable(own->Member(kDecPoint))) {
            return true;
        }
    } else if (field) {
        try {
            if (!Readable(Value{field->Get(std::string(kMembers[kDecPoint]))})) {
                return true;
            }
        } catch (...) {
            // A bound object without DecPoint fails every read of it.
            return true;
        }
    }
    auto* punkt = instance.window->Child(std::string(kButtons[kPunktKey]));
    return punkt && punkt->Injected().Any();
}

bool Session::SpoilsCommit(const Instance& instance) const {
    // OK commits while the display's text colour reads black or yellow, so a colour that cannot
    // be read, or stays black when the value turns red, lets a value beyond the limits through.
    // A locked entry keeps OK disabled, so a fault on OK's Enabled lets it commit. Whatever else
    // fails, OK holds the value to the limits the keypad read.
    auto* ausgabe = instance.window->Child(std::string(kOtherChildren[0]));
    auto* ok = instance.window->Child(std::string(kButtons[kOkKey]));
    return (ausgabe && ausgabe->Injected().Any("ForeColor")) ||
           (ok && ok->Injected().Any("Enabled"));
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
