#include "painted/HostBridge.h"

#include "painted/ItemAccessible.h"
#include "painted/PaintedBackend.h"
#include "painted/QtGeometry.h"
#include "painted/QtTimer.h"
#include "platform/Failure.h"

namespace kelvo::qt {

namespace {

template <class Event, class... Args>
void Announce(QAccessibleInterface* accessible, Args... args) {
    Event event(accessible, args...);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void HostBridge::Detach() {
    host_ = nullptr;
    for (const QAccessible::Id id : std::exchange(accessible_, {})) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void HostBridge::Update(const painted::Rect& rect) {
    if (host_) {
        host_->Update(ToQRect(rect));
    }
}

void HostBridge::SetSize(painted::Size size) {
    if (host_) {
        host_->SetSize(ToQSize(size));
    }
}

painted::Size HostBridge::CurrentSize() const {
    return host_ ? FromQSize(host_->Size()) : painted::Size{};
}

void HostBridge::ShowMessage(const std::string& text) {
    if (host_) {
        host_->ShowMessage(text);
    }
}

void HostBridge::WantKeyboard(bool want) {
    if (host_) {
        host_->WantKeyboard(want);
    }
}

std::shared_ptr<Timer> HostBridge::CreateTimer(const ChildDesign& design) {
    if (!host_) {
        throw Failure(failure::kObjectNotSet);
    }
    return std::make_shared<QtTimer>(host_->Object(), design);
}

QPoint HostBridge::MapToGlobal(QPoint local) const {
    return host_ ? host_->MapToGlobal(local) : local;
}

QAccessibleInterface* HostBridge::Accessible(const std::shared_ptr<HostBridge>& self,
                                             int index) const {
    const auto backend = backend_.lock();
    if (!host_ || !backend || index < 0 || index >= static_cast<int>(backend->Items().size())) {
        return nullptr;
    }
    accessible_.resize(backend->Items().size(), 0);
    QAccessible::Id& id = accessible_[static_cast<size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new ItemAccessible(
            backend, self, backend->Items()[static_cast<size_t>(index)], host_->Object()));
    }
    return QAccessible::accessibleInterface(id);
}

int HostBridge::AccessibleIndex(const QAccessibleInterface* accessible) const {
    for (size_t i = 0; i < accessible_.size(); ++i) {
        if (accessible_[i] != 0 && QAccessible::accessibleInterface(accessible_[i]) == accessible) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only interfaces someone asked for are told of; one never asked for has no one to tell.
void HostBridge::Changed(int item, painted::Change change) {
    const auto at = static_cast<size_t>(item);
    if (!QAccessible::isActive() || item < 0 || at >= accessible_.size() || accessible_[at] == 0) {
        return;
    }
    QAccessibleInterface* face = QAccessible::accessibleInterface(accessible_[at]);
    QAccessible::State state;
    switch (change) {
        case painted::Change::Shown:
            Announce<QAccessibleEvent>(face, QAccessible::ObjectShow);
            break;
        case painted::Change::Hidden:
            Announce<QAccessibleEvent>(face, QAccessible::ObjectHide);
            break;
        case painted::Change::Moved:
            Announce<QAccessibleEvent>(face, QAccessible::LocationChanged);
            break;
        case painted::Change::Name:
            Announce<QAccessibleEvent>(face, QAccessible::NameChanged);
            break;
        case painted::Change::Enabled:
            state.disabled = true;
            Announce<QAccessibleStateChangeEvent>(face, state);
            break;
        case painted::Change::Pressed:
            state.pressed = true;
            Announce<QAccessibleStateChangeEvent>(face, state);
            break;
    }
}

}  // namespace kelvo::qt
