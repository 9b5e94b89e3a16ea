#include "backend/PaintedKeypad.h"

#include <QKeyEvent>

#include "backend/PaintedBackend.h"
#include "control/Kern.h"

namespace kelvo::qt {

namespace {

// One entry from the host. It holds its own references to the back end and the keypad: what it
// calls may delete the host and this PaintedKeypad with it. When it is done, the host learns
// whether the keypad wants the keyboard now, if the host is still there.
class Entry {
  public:
    Entry(std::shared_ptr<PaintedBackend> backend, KelvoEingabemaske& maske)
        : backend_(std::move(backend)),
          maske_(KelvoEingabemaske::Kern::Von(maske).shared_from_this()) {}
    ~Entry() { backend_->SyncKeyboard(); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    PaintedBackend* operator->() const { return backend_.get(); }

  private:
    std::shared_ptr<PaintedBackend> backend_;
    std::shared_ptr<Eingabemaske> maske_;
};

}  // namespace

class PaintedKeypad::Parts : public PaintedBackend {
  public:
    using PaintedBackend::PaintedBackend;
};

// The keyboard reaches the keypad while an entry is open: the keypad shown open, or opened on a
// field while shown. An entry that ended lets go of its field.
PaintedKeypad::PaintedKeypad(KeypadHost& host, std::shared_ptr<MessageBox> messages)
    : backend_(std::make_shared<Parts>(host, std::move(messages))),
      maske_(std::make_unique<KelvoEingabemaske>(backend_)) {
    backend_->SetEntryOpen([weak = KelvoEingabemaske::Kern::Von(*maske_).weak_from_this()] {
        const auto maske = weak.lock();
        return maske &&
               (maske->State().Angezeigt != kFalse || (maske->Start() && maske->Variable()));
    });
}

// The keypad ends while the host still stands, so that its last calls reach the items; a keypad
// still inside an operation ends when that is done, with the host detached.
PaintedKeypad::~PaintedKeypad() {
    const auto backend = backend_;
    maske_.reset();
    backend->Detach();
}

void PaintedKeypad::OnEingabeFertig(std::function<void()> fertig) {
    maske_->OnEingabeFertig(std::move(fertig));
}

void PaintedKeypad::OnEingabeAenderung(std::function<void()> aenderung) {
    maske_->OnEingabeAenderung(std::move(aenderung));
}

void PaintedKeypad::EntryChanged() {
    const Entry entry(backend_, *maske_);
}

QSize PaintedKeypad::Size() const {
    return backend_->Size();
}

void PaintedKeypad::Paint(QPainter& painter, const QRect& exposed) const {
    backend_->Paint(painter, exposed);
}

void PaintedKeypad::PointerPress(int id, const QPointF& at) {
    const Entry entry(backend_, *maske_);
    entry->PointerPress(id, at.toPoint());
}

void PaintedKeypad::PointerMove(int id, const QPointF& at) {
    backend_->PointerMove(id, at.toPoint());
}

void PaintedKeypad::PointerRelease(int id, const QPointF& at) {
    const Entry entry(backend_, *maske_);
    entry->PointerRelease(id, at.toPoint());
}

void PaintedKeypad::PointerCancel(int id) {
    const Entry entry(backend_, *maske_);
    entry->PointerCancel(id);
}

void PaintedKeypad::TouchCancel() {
    const Entry entry(backend_, *maske_);
    entry->PointerCancelAllBut(kMouse);
}

bool PaintedKeypad::KeyPress(const QKeyEvent& event) {
    const Entry entry(backend_, *maske_);
    return entry->Key(event, true);
}

bool PaintedKeypad::KeyRelease(const QKeyEvent& event) {
    const Entry entry(backend_, *maske_);
    return entry->Key(event, false);
}

// Ctrl, Alt and Meta chords stay the host's shortcuts.
bool PaintedKeypad::ShortcutOverride(const QKeyEvent& event) const {
    const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !(event.modifiers() & chords) && backend_->TakesKey(event);
}

void PaintedKeypad::Shown() {
    const Entry entry(backend_, *maske_);
    entry->Shown();
}

void PaintedKeypad::Hidden() {
    const Entry entry(backend_, *maske_);
    entry->Hidden();
}

void PaintedKeypad::Resized() {
    const Entry entry(backend_, *maske_);
    entry->Resized();
}

void PaintedKeypad::LocaleChanged() {
    backend_->LocaleChanged();
}

int PaintedKeypad::AccessibleChildCount() const {
    return static_cast<int>(backend_->Items().size());
}

QAccessibleInterface* PaintedKeypad::AccessibleChild(int index) const {
    return backend_->Accessible(index);
}

int PaintedKeypad::AccessibleIndexOf(const QAccessibleInterface* child) const {
    return backend_->AccessibleIndex(child);
}

QAccessibleInterface* PaintedKeypad::AccessibleChildAt(const QPoint& local) const {
    const auto front = backend_->FrontAt(local);
    const auto& items = backend_->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == front) {
            return backend_->Accessible(static_cast<int>(i));
        }
    }
    return nullptr;
}

}  // namespace kelvo::qt
