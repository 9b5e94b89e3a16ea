#include "painted/Keypad.h"

#include "control/KelvoEingabemaske.h"
#include "painted/Activity.h"
#include "painted/KeypadInside.h"

namespace kelvo::painted {

namespace {

// One entry from the host. It holds its own reference to the back end: what it calls may delete
// the host and the Keypad with it, and the keypad itself lives on to the end of its operation.
// When it is done, the host learns whether the keypad wants the keyboard now, if the host is
// still there.
class Entry {
  public:
    explicit Entry(const std::shared_ptr<kelvo::Backend>& backend)
        : backend_(std::static_pointer_cast<PaintedBackend>(backend)) {}
    ~Entry() { backend_->SyncKeyboard(); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    PaintedBackend* operator->() const { return backend_.get(); }

  private:
    const Working working_;
    std::shared_ptr<PaintedBackend> backend_;
};

}  // namespace

// The keyboard reaches the keypad while an entry is open; once the keypad ends, none is.
Keypad::Keypad(Host& host, Services services, Optionen optionen)
    : backend_(std::make_shared<PaintedBackend>(host, std::move(services))),
      maske_(std::make_unique<KelvoEingabemaske>(backend_, optionen)) {
    Inside::Backend(*this)->SetEntryOpen([maske = maske_.get()] { return maske->EingabeOffen(); });
}

// The keypad ends while the host still stands, so that its last calls reach the items; a keypad
// still inside an operation ends when that is done, with the host detached.
Keypad::~Keypad() {
    const auto backend = Inside::Backend(*this);
    backend->SetEntryOpen({});
    maske_.reset();
    backend->Detach();
}

void Keypad::OnEingabeFertig(std::function<void()> fertig) {
    maske_->OnEingabeFertig(std::move(fertig));
}

void Keypad::OnEingabeAenderung(std::function<void()> aenderung) {
    maske_->OnEingabeAenderung(std::move(aenderung));
}

void Keypad::EntryChanged() {
    const Entry entry(backend_);
}

painted::Size Keypad::Size() const {
    return Inside::Backend(*this)->Size();
}

void Keypad::Paint(Canvas& canvas, const Rect& exposed) const {
    Inside::Backend(*this)->Paint(canvas, exposed);
}

void Keypad::PointerDown(int id, Point at) {
    const Entry entry(backend_);
    entry->PointerPress(id, at);
}

void Keypad::PointerMove(int id, Point at) {
    const Entry entry(backend_);
    entry->PointerMove(id, at);
}

void Keypad::PointerUp(int id, Point at) {
    const Entry entry(backend_);
    entry->PointerRelease(id, at);
}

void Keypad::PointerCancel(int id) {
    const Entry entry(backend_);
    entry->PointerCancel(id);
}

// Every finger was taken away, as a toolkit's touch cancel tells without naming one: the finger
// that holds the keypad lets go, the mouse keeps its hold.
void Keypad::TouchCancel() {
    const Entry entry(backend_);
    entry->PointerCancelAllBut(kMouse);
}

bool Keypad::KeyDown(int16_t code, int16_t shift, bool autoRepeat) {
    const Entry entry(backend_);
    return entry->Key(code, shift, true, autoRepeat);
}

bool Keypad::KeyUp(int16_t code, int16_t shift, bool autoRepeat) {
    const Entry entry(backend_);
    return entry->Key(code, shift, false, autoRepeat);
}

bool Keypad::TakesKey(int16_t code) const {
    return Inside::Backend(*this)->TakesKey(code);
}

void Keypad::Shown() {
    const Entry entry(backend_);
    entry->Shown();
}

void Keypad::Hidden() {
    const Entry entry(backend_);
    entry->Hidden();
}

void Keypad::Resized() {
    const Entry entry(backend_);
    entry->Resized();
}

}  // namespace kelvo::painted
