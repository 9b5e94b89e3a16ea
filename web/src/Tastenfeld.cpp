#include "Tastenfeld.h"

#include <algorithm>
#include <cstdint>

#include "JsWerte.h"
#include "WebCanvas.h"
#include "WebDienste.h"
#include "WebTimer.h"
#include "control/KelvoEingabemaske.h"
#include "painted/KeypadInside.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedKey.h"
#include "painted/PaintedLabel.h"
#include "painted/PaintedPictureBox.h"

namespace kelvo::web {

using emscripten::val;

namespace {

// The names that speak better than a key's caption, as on the other back ends.
struct Spoken {
    const char* item;
    const char* name;
};
constexpr Spoken kSpoken[] = {{"TasteOk", "OK"}, {"ESC", "ESC"}, {"TasteDel", "Delete"}};

}  // namespace

Tastenfeld::Tastenfeld(val host, std::string separator, int entwurfsbreite)
    : host_(std::move(host)),
      keypad_(std::make_unique<painted::Keypad>(
          *this, WebServices(host_, std::move(separator)),
          Optionen{.entwurfsbreite = static_cast<int16_t>(
                       std::clamp<int>(entwurfsbreite, INT16_MIN, INT16_MAX))})) {
    // The element's script is not called once the keypad is ended: it may have ended it.
    keypad_->OnEingabeAenderung([host = host_] { host.call<void>("aenderung"); });
    keypad_->OnEingabeFertig([host = host_] { host.call<void>("fertig"); });
}

Tastenfeld::~Tastenfeld() {
    keypad_.reset();
}

void Tastenfeld::Update(const painted::Rect& rect) {
    host_.call<void>("update", rect.Left(), rect.Top(), rect.Width(), rect.Height());
}

void Tastenfeld::SetSize(painted::Size size) {
    size_ = size;
    host_.call<void>("groesse", size.width, size.height);
}

painted::Size Tastenfeld::CurrentSize() const {
    return size_;
}

void Tastenfeld::ShowMessage(const std::string& text) {
    host_.call<void>("meldung", text);
}

void Tastenfeld::WantKeyboard(bool want) {
    host_.call<void>("tastatur", want);
}

std::shared_ptr<Timer> Tastenfeld::CreateTimer(const ChildDesign&) {
    return std::make_shared<WebTimer>();
}

void Tastenfeld::Changed(int item, painted::Change change) {
    host_.call<void>("geaendert", item, static_cast<int>(change));
}

void Tastenfeld::Paint(val zeichner, int x, int y, int width, int height) {
    WebCanvas canvas(std::move(zeichner));
    keypad_->Paint(canvas, painted::Rect(x, y, width, height));
}

bool Tastenfeld::KeyDown(int code, int shift, bool repeat) {
    return keypad_->KeyDown(static_cast<int16_t>(code), static_cast<int16_t>(shift), repeat);
}

bool Tastenfeld::KeyUp(int code, int shift, bool repeat) {
    return keypad_->KeyUp(static_cast<int16_t>(code), static_cast<int16_t>(shift), repeat);
}

bool Tastenfeld::TakesKey(int code) const {
    return keypad_->TakesKey(static_cast<int16_t>(code));
}

void Tastenfeld::SetFeld(val feld) {
    if (feld.isNull() || feld.isUndefined()) {
        keypad_->Maske().SetVariable(nullptr);
    } else {
        keypad_->Maske().SetVariable(std::make_shared<JsFeld>(std::move(feld)));
    }
}

void Tastenfeld::Shown() {
    shown_ = true;
    keypad_->Shown();
}

void Tastenfeld::Hidden() {
    shown_ = false;
    keypad_->Hidden();
}

// An entry opened on a keypad in sight begins as one opened while it comes into sight, as on the
// other hosts: the keypad takes its focus and with it the keyboard. Each step may end the element
// and this keypad with it (the field is read, the page hears of it); nothing is touched after.
void Tastenfeld::SetStart(bool start) {
    const std::weak_ptr<const bool> steht = steht_;
    keypad_->Maske().SetStart(start);
    if (steht.expired()) {
        return;
    }
    keypad_->EntryChanged();
    if (!steht.expired() && start && shown_) {
        keypad_->Shown();
    }
}

int Tastenfeld::Aufloesung() const {
    return keypad_->Maske().Aufloesung();
}

bool Tastenfeld::Start() const {
    return keypad_->Maske().Start();
}

val Tastenfeld::Items() const {
    const auto backend = painted::Keypad::Inside::Backend(*keypad_);
    val items = val::array();
    for (const auto& item : backend->Items()) {
        val face = val::object();
        const auto* key = dynamic_cast<const painted::PaintedKey*>(item.get());
        const auto* label = dynamic_cast<const painted::PaintedLabel*>(item.get());
        std::string name = key ? key->Text() : label ? label->Text() : item->Name();
        for (const Spoken& s : kSpoken) {
            if (item->Name() == s.item) {
                name = s.name;
            }
        }
        face.set("id", item->Name());
        face.set("rolle", key                                                           ? "button"
                          : dynamic_cast<const painted::PaintedPictureBox*>(item.get()) ? "img"
                                                                                        : "text");
        face.set("name", name);
        face.set("x", item->Place().Left());
        face.set("y", item->Place().Top());
        face.set("breite", item->Place().Width());
        face.set("hoehe", item->Place().Height());
        face.set("aktiv", key ? key->Enabled() : true);
        face.set("sichtbar", item->Shown());
        items.call<void>("push", face);
    }
    return items;
}

void Tastenfeld::Press(int item) {
    const auto backend = painted::Keypad::Inside::Backend(*keypad_);
    const auto& items = backend->Items();
    if (item < 0 || static_cast<size_t>(item) >= items.size()) {
        return;
    }
    if (auto key =
            std::dynamic_pointer_cast<painted::PaintedKey>(items[static_cast<size_t>(item)])) {
        backend->Press(key);
    }
}

}  // namespace kelvo::web
