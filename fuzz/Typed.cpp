#include <cmath>

#include "Checked.h"
#include "Session.h"
#include "platform/Conversions.h"
#include "support/Invarianten.h"

// The keypad held to what the operator typed: after a clean activation the reference follows the
// entry keys and OK, and the display text, the OK count and the committed value must be the ones
// it gives. Whatever else acts on the entry (the host, a fault, the keyboard, the step keys) ends
// the comparison until the next clean activation.
namespace kelvo::fuzz {

namespace {

constexpr size_t kLastEntryKey = 12;  // the digits, the separator, delete and the sign
constexpr int kMostDecimals = 6;

// Limits and values whose text forms the reference's rules are written for.
bool Ordinary(double x) {
    return std::isfinite(x) && std::fabs(x) < 1e15;
}

// Any fault injected on the keypad's children, its surface or its timer: each can send a step of
// the keys' rules another way than the reference goes.
bool Faulted(headless::HeadlessBackend& window) {
    for (size_t child = 0; child + 1 < kChildCount; ++child) {
        auto* positioned = window.Child(std::string(ChildName(child)));
        if (positioned && positioned->Injected().Any()) {
            return true;
        }
    }
    return window.SurfaceOf()->Injected().Any() ||
           (window.TimerChild() && window.TimerChild()->Injected().Any());
}

}  // namespace

// A tick runs the step timer's handler whether the timer runs or not, and that checks the range
// with clamping; waiting ticks only running timers, and none runs in an open entry without a held
// step key.
bool Session::LeavesEntryAlone(Op op) {
    switch (op) {
        case Op::Nothing:
        case Op::Twips:
        case Op::Param:
        case Op::Path:
        case Op::Missing:
        case Op::Field:
        case Op::Use:
        case Op::Show:
        case Op::Hide:
        case Op::Click:
        case Op::Resize:
        case Op::Rahmen:
        case Op::Komma:
        case Op::Up:
        case Op::Focus:
        case Op::Wait:
        case Op::Services:
            return true;
        default:
            return false;
    }
}

void Session::BeginTyped(Instance& instance, const Eingabemaske& control) {
    instance.typed.reset();
    const Zustand& z = control.State();
    const auto* field = dynamic_cast<const FuzzField*>(z.Variable.get());
    if (hostActed_ || fieldFaultFired_ || Faulted(*instance.window) || !field ||
        field->HasFaults() || field->DecPointFails() || z.Gesperrt != kFalse) {
        return;
    }
    const std::string separator = platform_.DecimalSeparator();
    const Value& decPoint = field->Member(kDecPoint);
    double decimals = -1;
    try {
        decimals = decPoint.fails ? -1 : ToDouble(decPoint.variant, separator);
    } catch (...) {
        return;
    }
    if (!(decimals >= 0 && decimals <= kMostDecimals && decimals == std::floor(decimals)) ||
        !Ordinary(z.WertMin) || !Ordinary(z.WertMax) || !Ordinary(z.Wert)) {
        return;
    }
    instance.typed.emplace(EntryModel::Opening{.text = z.Anzeigetext,
                                               .min = z.WertMin,
                                               .max = z.WertMax,
                                               .decimals = static_cast<int>(decimals),
                                               .separator = separator});
    if (EntryModel::MaxStellen(z.WertMin, z.WertMax, separator) != z.MaxStellen) {
        Violation("MaxStellen is not the one the limits give", &z);
    }
}

void Session::FollowTyped(const Step& step, Instance* target, bool okReachable) {
    const size_t key = step.bytes.empty() ? 0 : step.Byte(0) % kButtons.size();
    const bool press = step.op == Op::Down || step.op == Op::Press;
    for (Instance& instance : instances_) {
        if (!instance.typed) {
            continue;
        }
        const auto control = instance.control.lock();
        const bool pressed = press && &instance == target;
        const bool entryKey = pressed && key <= kLastEntryKey;
        const bool ok = pressed && key == kOkKey && step.op == Op::Press && okReachable;
        const bool alone = LeavesEntryAlone(step.op) || (pressed && (entryKey || key == kOkKey));
        // OK lets go of the field when it commits, so the field is asked for only afterwards.
        if (!control || !alone || hostActed_ || fieldFaultFired_ || !instance.openOn) {
            instance.typed.reset();
            continue;
        }
        const Zustand& z = control->State();
        if (entryKey) {
            instance.typed->Press(static_cast<int>(key));
        }
        if (ok && instance.typed->Ok()) {
            if (z.Variable) {
                Violation("OK kept the entry open on a value it should commit", &z);
            }
            for (const auto& [field, value] : valueWrites_) {
                if (field != instance.openOn) {
                    continue;
                }
                Zustand typed = z;
                typed.Wert = instance.typed->Value();
                const auto* own = dynamic_cast<const FuzzField*>(field);
                double decPoint = 0;
                try {
                    decPoint =
                        own ? ToDouble(own->Member(kDecPoint).variant, platform_.DecimalSeparator())
                            : 0;
                } catch (...) {
                    continue;
                }
                ++Checked().valueTyped;
                if (test::GleichDemGehaltenen(value, decPoint, typed) == false) {
                    Violation("OK committed another value than the operator typed (" +
                                  NumberText(typed.Wert, ".") + ")",
                              &z);
                }
            }
            instance.typed.reset();
            continue;
        }
        if (z.Variable.get() != instance.openOn) {
            instance.typed.reset();
            continue;
        }
        ++Checked().openTyped;
        if (z.Anzeigetext != instance.typed->Text()) {
            Violation("the display text is not what the operator typed (\"" +
                          instance.typed->Text() + "\")",
                      &z);
        }
        if (z.OkZaehler != instance.typed->OkCount()) {
            Violation("OkZaehler is not the count of OK presses since the last key", &z);
        }
    }
}

}  // namespace kelvo::fuzz
