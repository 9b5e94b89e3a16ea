#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EntryModel.h"
#include "FuzzField.h"
#include "FuzzServices.h"
#include "OpStream.h"
#include "control/Eingabemaske.h"
#include "headless/HeadlessBackend.h"
#include "headless/HeadlessPlatform.h"

namespace kelvo::fuzz {

// One fuzz input played as a host would: up to two keypads on one headless machine, with fields,
// services and a host that acts inside the keypad's callbacks. After every operation it checks
// what must hold whatever happened, and aborts when something does not.
class Session : public HostEars {
  public:
    Session();
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Run(Reader& reader);

    void Heard(Trigger trigger) override;
    void FieldFaultFired(size_t member) override;
    void Written(Dispatch& field, const std::string& member, const Variant& value) override;

  private:
    // A keypad created during the input, alive or not. Its window stays for the input's length.
    struct Instance {
        std::shared_ptr<headless::HeadlessBackend> window;
        std::weak_ptr<Eingabemaske> control;
        // Faults may have spoilt its display text since its last clean activation.
        bool unchecked = false;
        // Faults that may spoil the text were injected on it when the last operation ended.
        bool faulty = false;
        // The running operation activated it.
        bool activated = false;
        // The field its last activation opened the entry on; the entry is open while that field
        // is bound. Binding alone opens nothing: the text is then still the last entry's.
        const Dispatch* openOn = nullptr;
        // What the operator typed since a clean activation, while nothing else acted on it.
        std::optional<EntryModel> typed;
    };
    struct Hook {
        Trigger trigger;
        Action action;
        size_t slot;
    };

    void Apply(const Step& step);
    void ApplyHostOp(const Step& step);
    void ApplyInputOp(const Step& step);
    void NewField(const Step& step);
    void SetMember(const Step& step);
    void FieldFault(const Step& step);
    void ChildFault(const Step& step);
    void Create(const Step& step);
    void Act(const Hook& hook);
    void Automate(const Step& step);
    void CommitWritten(Dispatch& field, const Variant& value);
    void HealAll();

    // The reference of what the operator typed: begun at a clean activation, followed through
    // the entry keys and OK, dropped at anything else.
    void BeginTyped(Instance& instance, const Eingabemaske& control);
    void FollowTyped(const Step& step, Instance* target, bool okReachable);
    static bool LeavesEntryAlone(Op op);
    // The check after every operation.
    void Check();
    // Faults injected on its children or on the field it is bound to may spoil its text, or let
    // OK commit a value beyond the limits.
    bool SpoilsText(const Instance& instance) const;
    bool SpoilsCommit(const Instance& instance) const;
    // The operation reaches the keys, by the mouse or the keyboard.
    static bool PressesKeys(Op op);
    bool TextIsFresh(const Zustand& z) const;
    bool Readable(const Value& decPoint) const;
    [[noreturn]] void Violation(const std::string& what, const Zustand* z) const;

    std::shared_ptr<Eingabemaske>& Current() { return slots_[current_]; }
    Instance* CurrentInstance();

    headless::HeadlessPlatform platform_;
    std::shared_ptr<Dispatch> hostObject_;
    ServiceSettings services_;
    std::vector<Instance> instances_;
    std::array<std::shared_ptr<Eingabemaske>, 2> slots_;
    std::array<size_t, 2> slotInstance_ = {SIZE_MAX, SIZE_MAX};
    size_t current_ = 0;
    std::vector<std::shared_ptr<Dispatch>> fields_;
    std::vector<Hook> hooks_;
    bool fieldFaultFired_ = false;
    // A hook acted inside a field read during the running operation.
    bool hostActedInRead_ = false;
    bool hostWriting_ = false;
    // A hook acted during the running operation.
    bool hostActed_ = false;
    // The Value writes of the running operation, by field.
    std::vector<std::pair<const Dispatch*, Variant>> valueWrites_;
    int64_t waited_ = 0;
};

}  // namespace kelvo::fuzz
