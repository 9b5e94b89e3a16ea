#include "backend/ItemAccessible.h"

#include "backend/HostBridge.h"
#include "backend/QtGeometry.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedLabel.h"
#include "painted/PaintedPictureBox.h"

namespace kelvo::qt {

namespace {

// Keys that show a picture or a symbol, by the name a reader says for them.
struct Spoken {
    const char* item;
    const char* name;
};
constexpr Spoken kSpoken[] = {{"TasteOk", "OK"}, {"ESC", "ESC"}, {"TasteDel", "Delete"}};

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
    if (t == QAccessible::Description) {
        return QString::fromStdString(item->Name());
    }
    if (const auto* label = dynamic_cast<const PaintedLabel*>(item.get())) {
        return t == QAccessible::Name || t == QAccessible::Value
                   ? QString::fromStdString(label->Text())
                   : QString();
    }
    if (t != QAccessible::Name) {
        return {};
    }
    for (const Spoken& s : kSpoken) {
        if (item->Name() == s.item) {
            return QString::fromLatin1(s.name);
        }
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
    s.invisible = !item->Shown();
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
    return nullptr;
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
