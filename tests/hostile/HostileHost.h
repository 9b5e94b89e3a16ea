#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Callback.h"
#include "HostileField.h"
#include "HostileServices.h"
#include "Input.h"
#include "Keypad.h"

namespace kelvo::hostile {

// A host and an operator at their worst, drawn from a seed: presses, releases, clicks and touches
// on the keys and beside them, the keyboard, show and hide, resizes up to huge sizes, rahmen,
// setStart and setVariable with random fields, members changed while an entry is open, and in any
// callback a host action, deleting the keypad and making a new one included. After every step it
// checks what must hold whatever happened; a sanitizer report or a crash ends the process, after
// the seed was printed.
class HostileHost {
  public:
    HostileHost(HostScreen& screen, uint64_t seed, std::filesystem::path pictures);
    ~HostileHost();
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    // Plays at most `steps` steps and stops at the first rule broken. Returns what broke, with
    // the seed and the step that replay it; nothing when every rule held.
    std::vector<std::string> Play(long steps);

    // Each step written to standard error as it is played.
    void Trace(bool on) { trace_ = on; }

    // How often each callback was heard, and how often a keypad was deleted inside one.
    const std::vector<long>& Heard() const { return heard_; }
    long DeletedInCallbacks() const { return deletedInCallbacks_; }

  private:
    // The checks' own test: it sets up the keypads and fields a seed would draw.
    friend class GeteiltesFeld;

    static constexpr size_t kMostKeypads = 3;
    static constexpr size_t kMostFields = 6;
    static constexpr int kDeepest = 2;  // callbacks within callbacks the host still acts in
    // No step may take more memory than this, a resize to a huge size included: the keypad's
    // drawing needs nothing the size of the widget.
    static constexpr long kStepBound = 32L * 1024 * 1024;
    static constexpr int kLongest = 10'000'000;  // pixels a side, within what a widget may be
    static constexpr double kLargest = 1e14;     // pixels in all

    // A keypad the host made, alive or not, with what the checks know of it.
    struct Watched {
        std::unique_ptr<Keypad> keypad;
        std::weak_ptr<Eingabemaske> core;
        bool pendingFertig = false;        // Aenderung was heard and its Fertig not yet
        const Dispatch* openOn = nullptr;  // the field its last activation opened on
        bool unchecked = false;            // spoilt by a fault since its last clean activation
    };

    // Steps.
    void Step();
    void OperatorStep();
    void HostStep(bool inCallback);
    void Listen(Callback callback);
    void OnFertig(Watched& watched);
    void OnAenderung(Watched& watched);

    // Host actions.
    Watched* Create();
    void End(Watched& watched, bool later);
    void Open();
    void Bind();
    void ChangeMember();
    void Fault();
    void Rahmen();
    void Resize(bool huge);
    void ChangeParameters();

    // The operator's points and keys.
    QPoint OnKey();
    QPoint Anywhere();
    Qt::Key AnyKey();

    // Values.
    std::shared_ptr<HostileField> NewField();
    Variant Number();
    Variant Wild();
    bool Chance(int in);
    int Between(int low, int high);

    // Checks.
    void Written(HostileField& field, const std::string& member, const Variant& value);
    void Check();
    bool Spoilt(const Watched& watched) const;
    void Violation(const std::string& what, const Zustand* z = nullptr);
    void Note(const std::string& what);

    // Made, standing and not being torn down.
    static bool Stands(const Watched& watched) { return watched.keypad && watched.keypad->Alive(); }
    Watched* Current();
    size_t Living() const;
    void Prune();

    HostScreen& screen_;
    Input input_;
    uint64_t seed_;
    std::mt19937_64 random_;
    ServiceSettings settings_;
    std::filesystem::path pictures_;
    std::shared_ptr<HostileMessages> messages_;
    std::vector<std::unique_ptr<Watched>> keypads_;
    Watched* current_ = nullptr;
    std::vector<std::shared_ptr<HostileField>> fields_;
    std::set<const Dispatch*> wild_;  // fields given a value no entry can be checked against
    int depth_ = 0;
    long step_ = 0;
    long refusalsAtStep_ = 0;
    double hugeArea_ = 4e6;   // pixels; doubled after each huge resize that kept within the bound
    QSize widest_{700, 700};  // the widest and the highest size given so far
    bool trace_ = false;
    std::string doing_;
    std::vector<std::string> failures_;
    std::vector<long> heard_;
    long deletedInCallbacks_ = 0;
};

}  // namespace kelvo::hostile
