#include <algorithm>

#include "Session.h"
#include "control/Automation.h"
#include "control/Kern.h"
#include "control/WertFeld.h"
#include "dienste/EinstellbareDienste.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "support/Invarianten.h"

// The steps of an input as the host plays them on the keypads, the fields and the services.
namespace kelvo::fuzz {

namespace {

// Bounds that keep one input quick: creation is the dearest operation, and at full speed the
// step keys tick every 2 ms of virtual time. The waits of one input reach the full speed after
// 2 s and then some 3000 ticks, enough to multiply the step by 10^25.
constexpr size_t kMaxInstances = 16;
constexpr size_t kMaxHooks = 8;
constexpr int64_t kMaxWait = 8000;

template <class E>
E Pick(uint8_t b) {
    return static_cast<E>(b % static_cast<uint8_t>(E::Count));
}

}  // namespace

void Session::Apply(const Step& step) {
    switch (step.op) {
        case Op::Show:
        case Op::Hide:
        case Op::Click:
        case Op::Resize:
        case Op::Rahmen:
        case Op::Komma:
        case Op::Down:
        case Op::Up:
        case Op::Press:
        case Op::KeyDown:
        case Op::KeyUp:
        case Op::Focus:
        case Op::Wait:
        case Op::Tick:
            ApplyInputOp(step);
            break;
        default:
            ApplyHostOp(step);
            break;
    }
}

void Session::ApplyHostOp(const Step& step) {
    switch (step.op) {
        case Op::Locale:
            platform_.SetDecimalSeparator(step.Byte(0) % 2 ? "." : ",");
            // A text made with the old separator is no longer in the locale's forms; one without
            // a separator still is, and every key types the new one.
            for (Instance& instance : instances_) {
                const auto control = instance.control.lock();
                if (!control || !test::IstAnzeigeform(control->State().Anzeigetext,
                                                      platform_.DecimalSeparator())) {
                    instance.unchecked = true;
                }
            }
            break;
        case Op::Twips:
            platform_.SetTwipsPerPixel(step.floats[0], step.floats[1]);
            break;
        case Op::Param: {
            const uint8_t n = step.Byte(0);
            const std::string name = n < kParams.size() ? std::string(kParams[n]) : step.text;
            services_.parameters[name] = step.values[0];
            break;
        }
        case Op::Path:
            services_.path = Pick<PathMode>(step.Byte(0));
            break;
        case Op::Missing: {
            const uint8_t mode = step.Byte(0) % 3;
            if (mode == 0) {
                platform_.HealPictures();
            } else if (mode == 1) {
                platform_.FailAllPictures(Failure(failure::kFileNotFound, "fuzz"));
            } else {
                // The harness's path service gives each name back as its own path.
                platform_.FailPicture(HmiPfad(step.text), Failure(failure::kFileNotFound, "fuzz"));
            }
            break;
        }
        case Op::Field:
            NewField(step);
            break;
        case Op::Set:
            SetMember(step);
            break;
        case Op::FieldFault:
            FieldFault(step);
            break;
        case Op::ChildFault:
            ChildFault(step);
            break;
        case Op::Create:
            Create(step);
            break;
        case Op::Use:
            current_ = step.Byte(0) % 2;
            break;
        case Op::Bind: {
            const bool none = step.Byte(0) % 2 == 1;
            if (Current()) {
                Current()->SetVariable(none || fields_.empty() ? nullptr : fields_.back());
            }
            break;
        }
        case Op::Start: {
            const bool wert = step.Byte(0) % 2 == 1;
            if (Current()) {
                Current()->SetStartNachVorgang(wert);
            }
            break;
        }
        case Op::Terminate:
            Current().reset();
            break;
        case Op::Services: {
            const bool parameter = step.Byte(0) % 2 == 1;
            (parameter ? services_.parameter : services_.error) = Pick<ServiceMode>(step.Byte(1));
            break;
        }
        case Op::Hook: {
            const Trigger trigger = Pick<Trigger>(step.Byte(0));
            const Action action = Pick<Action>(step.Byte(1));
            const size_t slot = step.Byte(2) % 2;
            if (hooks_.size() < kMaxHooks) {
                hooks_.push_back({trigger, action, slot});
            }
            break;
        }
        case Op::HealAll:
            HealAll();
            break;
        case Op::Automation:
            Automate(step);
            break;
        default:
            break;
    }
}

void Session::ApplyInputOp(const Step& step) {
    const Op op = step.op;
    Instance* instance = CurrentInstance();
    headless::HeadlessBackend* window = instance ? instance->window.get() : nullptr;
    auto button = [&](uint8_t key) {
        return window ? window->ButtonNamed(std::string(kButtons[key % kButtons.size()])) : nullptr;
    };
    switch (op) {
        case Op::Show:
        case Op::Hide:
        case Op::Click:
            if (window) {
                op == Op::Show   ? window->Show()
                : op == Op::Hide ? window->Hide()
                                 : window->ClickSurface();
            }
            break;
        case Op::Resize:
            if (window) {
                window->Resize(step.floats[0], step.floats[1]);
            }
            break;
        case Op::Rahmen: {
            Variant x1 = step.values[0].variant;
            Variant y1 = step.values[1].variant;
            Variant x2 = step.values[2].variant;
            auto y2 = static_cast<int16_t>(step.number);
            if (Current()) {
                Current()->Rahmen(x1, y1, x2, y2);
            }
            break;
        }
        case Op::Komma:
            if (Current()) {
                Current()->KommaZeichen();
            }
            break;
        case Op::Down:
        case Op::Up:
        case Op::Press: {
            const uint8_t key = step.Byte(0);
            if (auto* b = button(key)) {
                if (op != Op::Up) {
                    b->Down();
                }
                if (op != Op::Down) {
                    b->Up();
                }
                if (op == Op::Press && key % kButtons.size() == kOkKey) {
                    b->Click();
                }
            }
            break;
        }
        case Op::KeyDown:
        case Op::KeyUp: {
            const int16_t code = step.Byte(0);
            const int16_t shift = step.Byte(1);
            if (window) {
                op == Op::KeyDown ? window->KeyDown(code, shift) : window->KeyUp(code, shift);
            }
            break;
        }
        case Op::Focus: {
            const uint8_t key = step.Byte(0) % (kButtons.size() + 1);
            if (window) {
                window->MoveFocus(key < kButtons.size() ? button(key) : nullptr);
            }
            break;
        }
        case Op::Wait: {
            const int64_t ms = std::min<int64_t>(WaitMilliseconds(step), kMaxWait - waited_);
            waited_ += ms;
            platform_.Clock().Advance(ms);
            break;
        }
        case Op::Tick:
            if (window && window->TimerChild()) {
                window->TimerChild()->Tick();
            }
            break;
        default:
            break;
    }
}

void Session::NewField(const Step& step) {
    const bool library = step.Byte(0) % 2 == 1;
    const std::string& typeName = step.text;
    const std::vector<Value>& values = step.values;
    if (library) {
        auto field = std::make_shared<WertFeld>(typeName);
        field->OnWrite([this, raw = field.get()](const std::string& member, const Variant& value) {
            Written(*raw, member, value);
        });
        hostWriting_ = true;
        for (size_t i = 0; i < values.size(); ++i) {
            field->Put(std::string(kMembers[i]), values[i].fails ? Variant() : values[i].variant);
        }
        hostWriting_ = false;
        fields_.push_back(field);
    } else {
        auto field = std::make_shared<FuzzField>(*this, typeName);
        for (size_t i = 0; i < values.size(); ++i) {
            field->SetMember(i, values[i]);
        }
        fields_.push_back(field);
    }
}

void Session::SetMember(const Step& step) {
    const size_t member = step.Byte(0) % kMembers.size();
    Value value = step.values[0];
    if (fields_.empty()) {
        return;
    }
    Dispatch* field = fields_.back().get();
    if (auto* own = dynamic_cast<FuzzField*>(field)) {
        own->SetMember(member, std::move(value));
        return;
    }
    hostWriting_ = true;
    field->Put(std::string(kMembers[member]), value.fails ? Variant() : value.variant);
    hostWriting_ = false;
}

bool Session::Readable(const Value& decPoint) const {
    try {
        ToDouble(decPoint.variant, platform_.DecimalSeparator());
        return !decPoint.fails;
    } catch (...) {
        return false;
    }
}

void Session::FieldFault(const Step& step) {
    const size_t member = step.Byte(0) % kMembers.size();
    const uint8_t how = step.Byte(1);
    auto* own = fields_.empty() ? nullptr : dynamic_cast<FuzzField*>(fields_.back().get());
    if (own) {
        const bool heal = (how & 2) != 0;
        own->SetFault(member, (how & 1) != 0,
                      heal ? std::nullopt : std::optional(Pick<ThrowKind>(how >> 2)));
    }
}

void Session::ChildFault(const Step& step) {
    const size_t child = step.Byte(0) % kChildCount;
    const std::string property(kProperties[step.Byte(1) % kProperties.size()]);
    const uint8_t how = step.Byte(2);
    const int32_t number = kFailureNumbers[step.Byte(3) % kFailureNumbers.size()];
    Instance* instance = CurrentInstance();
    if (!instance) {
        return;
    }
    headless::HeadlessBackend& window = *instance->window;
    const std::string name(ChildName(child));
    headless::Faults* faults = nullptr;
    if (name == kSurface) {
        faults = &window.SurfaceOf()->Injected();
    } else if (auto* positioned = window.Child(name)) {
        faults = &positioned->Injected();
    } else {
        faults = &window.TimerChild()->Injected();
    }
    const auto access = (how & 1) ? headless::Access::Set : headless::Access::Get;
    if (how & 2) {
        faults->Heal(property, access);
    } else {
        faults->Fail(property, access, Failure(number, "fuzz"));
    }
}

void Session::Create(const Step& step) {
    const size_t slot = step.Byte(0) % 2;
    const uint8_t resolution = step.Byte(1);
    if (resolution > 0) {
        services_.parameters[std::string(kParams[2])] =
            Value{Variant(kResolutions[(resolution - 1) % kResolutions.size()])};
    }
    if (instances_.size() >= kMaxInstances) {
        return;
    }
    slots_[slot].reset();
    auto window = platform_.CreateBackend();
    auto control = Eingabemaske::Create(window);
    control->OnEingabeFertig([this] { Heard(Trigger::EingabeFertig); });
    control->OnEingabeAenderung([this] { Heard(Trigger::EingabeAenderung); });
    Instance instance;
    instance.window = window;
    instance.control = control;
    instances_.push_back(std::move(instance));
    slotInstance_[slot] = instances_.size() - 1;
    slots_[slot] = std::move(control);
    current_ = slot;
}

// The host calls the keypad through its automation object, by id or by name, with any form and
// any arguments. A call that makes no sense fails with a Failure, as the interface promises.
void Session::Automate(const Step& step) {
    if (!Current()) {
        return;
    }
    static constexpr std::array<int32_t, 7> kIds = {
        dispid::kStart,  dispid::kVariable,      dispid::kKommaZeichen,
        dispid::kRahmen, dispid::kEingabeFertig, 0,
        INT32_MIN};
    EingabemaskeAutomation objekt(KelvoEingabemaske::Kern::Um(Current()));
    std::vector<Variant> args;
    for (size_t i = 0; i < step.Byte(2) % (step.values.size() + 1); ++i) {
        args.push_back(step.values[i].variant);
    }
    const auto art = static_cast<Aufrufart>(step.Byte(1) % 4);
    const size_t call = step.Byte(0) % (kIds.size() + 3);
    try {
        if (call < kIds.size()) {
            objekt.Invoke(kIds[call], art, args);
        } else if (call == kIds.size()) {
            objekt.Get(step.text);
        } else if (call == kIds.size() + 1) {
            objekt.Put(step.text, args.empty() ? Variant() : args[0]);
        } else {
            objekt.Call(step.text, args);
        }
    } catch (const Failure&) {
        // Refused clearly; nothing else may come out.
    }
}

void Session::Heard(Trigger trigger) {
    const auto it = std::find_if(hooks_.begin(), hooks_.end(),
                                 [&](const Hook& h) { return h.trigger == trigger; });
    if (it == hooks_.end()) {
        return;
    }
    // Each hook acts once, so a host action that triggers itself cannot go on for ever.
    const Hook hook = *it;
    hooks_.erase(it);
    hostActedInRead_ = hostActedInRead_ || trigger == Trigger::FieldRead;
    hostActed_ = true;
    try {
        Act(hook);
    } catch (...) {
        Violation("an exception left the keypad inside a host callback", nullptr);
    }
}

void Session::Act(const Hook& hook) {
    std::shared_ptr<Eingabemaske>& slot = slots_[hook.slot];
    if (hook.action == Action::DropAll) {
        for (auto& s : slots_) {
            s.reset();
        }
        return;
    }
    if (!slot) {
        return;
    }
    switch (hook.action) {
        case Action::Drop:
            slot.reset();
            break;
        case Action::StartFalse:
        case Action::StartTrue:
            slot->SetStartNachVorgang(hook.action == Action::StartTrue);
            break;
        case Action::BindNone:
            slot->SetVariable(nullptr);
            break;
        case Action::BindField:
            slot->SetVariable(fields_.empty() ? nullptr : fields_.back());
            break;
        case Action::Rahmen: {
            Variant x1(int16_t{0});
            Variant y1(int16_t{0});
            Variant x2(int16_t{4125});
            int16_t y2 = 9315;
            slot->Rahmen(x1, y1, x2, y2);
            break;
        }
        case Action::Komma:
            slot->KommaZeichen();
            break;
        default:
            break;
    }
}

void Session::HealAll() {
    for (Instance& instance : instances_) {
        for (const auto& child : instance.window->Children()) {
            child->Injected().HealAll();
        }
        if (instance.window->TimerChild()) {
            instance.window->TimerChild()->Injected().HealAll();
        }
        if (instance.window->SurfaceOf()) {
            instance.window->SurfaceOf()->Injected().HealAll();
        }
    }
    for (const auto& field : fields_) {
        if (auto* own = dynamic_cast<FuzzField*>(field.get())) {
            own->HealAll();
        }
    }
    services_.error = ServiceMode::Works;
    services_.parameter = ServiceMode::Works;
    services_.path = PathMode::Works;
    platform_.HealPictures();
}

}  // namespace kelvo::fuzz
