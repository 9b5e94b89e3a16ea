#include "painted/ItemAccessible.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "painted/HostBridge.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedLabel.h"
#include "painted/PaintedPictureBox.h"
#include "painted/QtGeometry.h"

namespace kelvo::qt {

namespace {

// What a reader says for the children of the keypad whose caption is a picture, a symbol or a
// placeholder (name, none where the caption is said), and what each does (description).
struct Spoken {
    const char* item;
    const char* name;
    const char* description;
};
constexpr Spoken kSpoken[] = {
    {"TasteOk", "OK", "Commits the value"},
    {"ESC", "ESC", "Ends the entry and leaves the field as it was"},
    {"TasteDel", "Delete", "Deletes the last character"},
    {"TastePunkt", nullptr, "Decimal separator"},
    {"TastePlMi", nullptr, "Changes the sign"},
    {"Plus1", nullptr, "Raises the value by one step, faster while held"},
    {"Minus1", nullptr, "Lowers the value by one step, faster while held"},
    {"Ausgabe", nullptr, "Display"},
    {"Warnung", nullptr, "Warning"},
    {"Eingabe", "Entry locked", "Only ESC ends the entry"},
};

const Spoken* SpokenFor(const std::string& item) {
    for (const Spoken& s : kSpoken) {
        if (item == s.item) {
            return &s;
        }
    }
    return nullptr;
}

// The digit keys are "Taste0" to "Taste9".
QString DigitDescription(const std::string& item) {
    constexpr std::string_view kTaste = "Taste";
    if (item.size() == kTaste.size() + 1 && item.starts_with(kTaste) && std::isdigit(item.back())) {
        return QStringLiteral("Digit ") + QChar::fromLatin1(item.back());
    }
    return {};
}

}  // namespace

using painted::PaintedKey;
using painted::PaintedLabel;
using painted::PaintedPictureBox;

ItemAccessible::ItemAccessible(std::weak_ptr<painted::PaintedBackend> backend,
                               std::weak_ptr<HostBridge> bridge,
                               std::weak_ptr<painted::PaintedItem> item, QObject& host)
    : backend_(std::move(backend)),
      bridge_(std::move(bridge)),
      item_(std::move(item)),
      host_(&host) {}

bool ItemAccessible::isValid() const {
    const auto bridge = bridge_.lock();
    return host_ && bridge && bridge->Attached() && !backend_.expired() && !item_.expired();
}

QWindow* ItemAccessible::window() const {
    const QAccessibleInterface* host = parent();
    return host ? host->window() : nullptr;
}

QAccessibleInterface* ItemAccessible::parent() const {
    return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr;
}

QString ItemAccessible::text(QAccessible::Text t) const {
    const auto item = item_.lock();
    if (!item) {
        return {};
    }
    const Spoken* spoken = SpokenFor(item->Name());
    switch (t) {
        case kDesignName:
            return QString::fromStdString(item->Name());
        case QAccessible::Description:
            return spoken ? QString::fromLatin1(spoken->description)
                          : DigitDescription(item->Name());
        case QAccessible::Name:
        case QAccessible::Value:
            break;
        default:
            return {};
    }
    if (const auto* label = dynamic_cast<const PaintedLabel*>(item.get())) {
        return QString::fromStdString(label->Text());
    }
    if (t != QAccessible::Name) {
        return {};
    }
    if (spoken && spoken->name) {
        return QString::fromLatin1(spoken->name);
    }
    if (const auto* key = dynamic_cast<const PaintedKey*>(item.get())) {
        return QString::fromStdString(key->Text());
    }
    return QString::fromStdString(item->Name());
}

QRect ItemAccessible::rect() const {
    const auto bridge = bridge_.lock();
    const auto item = item_.lock();
    if (!bridge || !item) {
        return {};
    }
    const QRect place = ToQRect(item->Place());
    return QRect(bridge->MapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role ItemAccessible::role() const {
    const auto item = item_.lock();
    if (dynamic_cast<const PaintedKey*>(item.get())) {
        return QAccessible::Button;
    }
    if (dynamic_cast<const PaintedPictureBox*>(item.get())) {
        return QAccessible::Graphic;
    }
    return QAccessible::StaticText;
}

QAccessible::State ItemAccessible::state() const {
    QAccessible::State s;
    const auto item = item_.lock();
    if (!item) {
        s.invalid = true;
        return s;
    }
    // A child shows only while its keypad does: a keypad hidden after its entry hides its keys.
    const QAccessibleInterface* host = parent();
    s.invisible = !item->Shown() || !host || host->state().invisible;
    if (const auto* key = dynamic_cast<const PaintedKey*>(item.get())) {
        s.disabled = !key->Enabled();
        s.pressed = key->Down();
        const auto backend = backend_.lock();
        s.focused = backend && backend->Focused().get() == key;
    } else {
        s.readOnly = true;
    }
    return s;
}

void* ItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && role() == QAccessible::Button) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TextInterface && role() == QAccessible::StaticText) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
}

QString ItemAccessible::Caption() const {
    const auto label = std::dynamic_pointer_cast<PaintedLabel>(item_.lock());
    return label ? QString::fromStdString(label->Text()) : QString();
}

QString ItemAccessible::text(int startOffset, int endOffset) const {
    const QString caption = Caption();
    const int start = std::clamp(startOffset, 0, static_cast<int>(caption.size()));
    const int end = endOffset < 0 ? static_cast<int>(caption.size())
                                  : std::clamp(endOffset, start, static_cast<int>(caption.size()));
    return caption.mid(start, end - start);
}

int ItemAccessible::characterCount() const {
    return static_cast<int>(Caption().size());
}

void ItemAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ItemAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QStringList ItemAccessible::actionNames() const {
    return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
}

void ItemAccessible::doAction(const QString& actionName) {
    const auto backend = backend_.lock();
    const auto key = std::dynamic_pointer_cast<PaintedKey>(item_.lock());
    if (backend && key && actionName == pressAction()) {
        backend->Press(key);
    }
}

}  // namespace kelvo::qt
