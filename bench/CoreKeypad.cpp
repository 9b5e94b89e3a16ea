#include "CoreKeypad.h"

#include <stdexcept>

namespace kelvo::bench {

CoreKeypad::CoreKeypad() {
    platform.SetDecimalSeparator(",");
    window = platform.CreateBackend();
    keypad = std::make_unique<KelvoEingabemaske>(window);
}

// The keypad terminates while its window still stands.
CoreKeypad::~CoreKeypad() {
    keypad.reset();
}

void CoreKeypad::Open(Variant value, Variant decPoint, Variant min, Variant max) {
    field = std::make_shared<WertFeld>("KTRVAROUT");
    field->Put("Value", value);
    field->Put("DecPoint", decPoint);
    field->Put("LimitMin", min);
    field->Put("LimitMax", max);
    keypad->SetVariable(field);
    keypad->SetStart(true);
    window->Show();
}

headless::HeadlessButton& CoreKeypad::Key(const std::string& child) const {
    auto* key = window->ButtonNamed(child);
    if (!key) {
        throw std::runtime_error("no key " + child);
    }
    return *key;
}

void CoreKeypad::Touch(const std::string& child) {
    auto& key = Key(child);
    key.Down();
    key.Up();
    if (child == "TasteOk") {
        key.Click();
    }
}

void CoreKeypad::Type(const std::string& keys) {
    for (const char c : keys) {
        Touch(c == ',' ? "TastePunkt" : c == '<' ? "TasteDel" : "Taste" + std::string(1, c));
    }
}

const std::string& CoreKeypad::Display() const {
    return window->LabelNamed("Ausgabe")->StoredCaption();
}

}  // namespace kelvo::bench
