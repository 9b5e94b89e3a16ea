#include "backend/PaintedKeypad.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "backend/HostBridge.h"
#include "backend/QtCanvas.h"
#include "backend/QtGeometry.h"
#include "backend/QtLocale.h"
#include "backend/QtPictures.h"
#include "backend/QtScreen.h"
#include "backend/VirtualKeys.h"
#include "painted/KeypadInside.h"

namespace kelvo::qt {

// The host as the painted keypad sees it, the locale it reloads and the scan codes of the
// platform's keyboard.
class PaintedKeypad::Parts : public HostBridge {
  public:
    explicit Parts(KeypadHost& host)
        : HostBridge(host),
          locale(std::make_shared<QtLocale>()),
          scanCodes(ScanCodesOf(QGuiApplication::platformName())) {}

    std::shared_ptr<QtLocale> locale;
    ScanCodes scanCodes;
};

PaintedKeypad::PaintedKeypad(KeypadHost& host, std::shared_ptr<MessageBox> messages,
                             Optionen optionen)
    : parts_(std::make_shared<Parts>(host)),
      keypad_(std::make_unique<painted::Keypad>(
          *parts_,
          painted::Services{.screen = std::make_shared<QtScreen>(host.Screen()),
                            .locale = parts_->locale,
                            .pictures = std::make_shared<QtPictureLoader>(),
                            .messages = std::move(messages)},
          optionen)) {
    parts_->Attach(painted::Keypad::Inside::Backend(*keypad_));
}

// The keypad ends while the host still stands, so that its last calls reach the items.
PaintedKeypad::~PaintedKeypad() {
    keypad_.reset();
    parts_->Detach();
}

KelvoEingabemaske& PaintedKeypad::Maske() const {
    return keypad_->Maske();
}

void PaintedKeypad::OnEingabeFertig(std::function<void()> fertig) {
    keypad_->OnEingabeFertig(std::move(fertig));
}

void PaintedKeypad::OnEingabeAenderung(std::function<void()> aenderung) {
    keypad_->OnEingabeAenderung(std::move(aenderung));
}

void PaintedKeypad::EntryChanged() {
    keypad_->EntryChanged();
}

QSize PaintedKeypad::Size() const {
    return ToQSize(keypad_->Size());
}

void PaintedKeypad::Paint(QPainter& painter, const QRect& exposed) const {
    QtCanvas canvas(painter);
    keypad_->Paint(canvas, FromQRect(exposed));
}

void PaintedKeypad::PointerPress(int id, const QPointF& at) {
    keypad_->PointerDown(id, FromQPoint(at.toPoint()));
}

void PaintedKeypad::PointerMove(int id, const QPointF& at) {
    keypad_->PointerMove(id, FromQPoint(at.toPoint()));
}

void PaintedKeypad::PointerRelease(int id, const QPointF& at) {
    keypad_->PointerUp(id, FromQPoint(at.toPoint()));
}

void PaintedKeypad::PointerCancel(int id) {
    keypad_->PointerCancel(id);
}

void PaintedKeypad::TouchCancel() {
    keypad_->TouchCancel();
}

bool PaintedKeypad::KeyPress(const QKeyEvent& event) {
    return keypad_->KeyDown(VirtualKey(event, parts_->scanCodes), ShiftState(event.modifiers()),
                            event.isAutoRepeat());
}

bool PaintedKeypad::KeyRelease(const QKeyEvent& event) {
    return keypad_->KeyUp(VirtualKey(event, parts_->scanCodes), ShiftState(event.modifiers()),
                          event.isAutoRepeat());
}

// Ctrl, Alt and Meta chords stay the host's shortcuts.
bool PaintedKeypad::ShortcutOverride(const QKeyEvent& event) const {
    const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !(event.modifiers() & chords) && keypad_->TakesKey(VirtualKey(event, parts_->scanCodes));
}

void PaintedKeypad::Shown() {
    keypad_->Shown();
}

void PaintedKeypad::Hidden() {
    keypad_->Hidden();
}

void PaintedKeypad::Resized() {
    keypad_->Resized();
}

void PaintedKeypad::LocaleChanged() {
    parts_->locale->Reload();
}

int PaintedKeypad::AccessibleChildCount() const {
    return static_cast<int>(painted::Keypad::Inside::Backend(*keypad_)->Items().size());
}

QAccessibleInterface* PaintedKeypad::AccessibleChild(int index) const {
    return parts_->Accessible(parts_, index);
}

int PaintedKeypad::AccessibleIndexOf(const QAccessibleInterface* child) const {
    return parts_->AccessibleIndex(child);
}

QAccessibleInterface* PaintedKeypad::AccessibleChildAt(const QPoint& local) const {
    const auto backend = painted::Keypad::Inside::Backend(*keypad_);
    const auto front = backend->FrontAt(FromQPoint(local));
    const auto& items = backend->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == front) {
            return parts_->Accessible(parts_, static_cast<int>(i));
        }
    }
    return nullptr;
}

}  // namespace kelvo::qt
