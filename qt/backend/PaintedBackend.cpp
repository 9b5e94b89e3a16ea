#include "backend/PaintedBackend.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <utility>

#include "backend/ItemAccessible.h"
#include "backend/PaintedLabel.h"
#include "backend/PaintedPictureBox.h"
#include "backend/QtTimer.h"
#include "platform/Deliver.h"

namespace kelvo::qt {

// The host's message box, for as long as there is a host.
class PaintedBackend::HostMessages : public MessageBox {
  public:
    explicit HostMessages(const PaintedBackend& backend) : backend_(backend) {}
    void Show(const std::string& text) override {
        if (backend_.host_) {
            backend_.host_->ShowMessage(text);
        }
    }

  private:
    const PaintedBackend& backend_;
};

PaintedBackend::PaintedBackend(KeypadHost& host, std::shared_ptr<MessageBox> messages)
    : host_(&host),
      screen_(host.Screen()),
      scanCodes_(ScanCodesOf(QGuiApplication::platformName())),
      messages_(messages ? std::move(messages) : std::make_shared<HostMessages>(*this)) {}

std::shared_ptr<Surface> PaintedBackend::CreateSurface(const SurfaceDesign& design) {
    surface_ = std::make_shared<PaintedSurface>(*this, design);
    return surface_;
}

template <class Item>
std::shared_ptr<Item> PaintedBackend::Add(const ChildDesign& design) {
    auto item = std::make_shared<Item>(*this, design);
    items_.push_back(item);
    Update(item->Place());
    return item;
}

std::shared_ptr<Button> PaintedBackend::CreateButton(const ChildDesign& design) {
    return Add<PaintedKey>(design);
}

std::shared_ptr<Label> PaintedBackend::CreateLabel(const ChildDesign& design) {
    return Add<PaintedLabel>(design);
}

std::shared_ptr<PictureBox> PaintedBackend::CreatePictureBox(const ChildDesign& design) {
    return Add<PaintedPictureBox>(design);
}

std::shared_ptr<Timer> PaintedBackend::CreateTimer(const ChildDesign& design) {
    if (!host_) {
        throw Failure(failure::kObjectNotSet);
    }
    return std::make_shared<QtTimer>(host_->Object(), design);
}

void PaintedBackend::Update(const QRect& rect) const {
    if (host_ && !rect.isEmpty()) {
        host_->Update(rect);
    }
}

// A label's caption is fitted into the room the items in front of it leave, so one that moves,
// shows or hides may move the caption of a label it overlaps.
void PaintedBackend::Moved(const PaintedItem& item, const QRect& before) const {
    Update(before);
    if (item.Shown()) {
        Update(item.Place());
    }
    const QRect touched = before | item.Place();
    for (const auto& other : items_) {
        if (other.get() != &item && other->Shown() && other->Place().intersects(touched) &&
            dynamic_cast<const PaintedLabel*>(other.get())) {
            Update(other->Place());
        }
    }
}

// The focus moving from one key to another tells the key that had it, after the move.
void PaintedBackend::Focus(PaintedKey& key) {
    if (focus_.get() == &key) {
        return;
    }
    std::shared_ptr<PaintedKey> next;
    for (const auto& item : items_) {
        if (item.get() == &key) {
            next = std::static_pointer_cast<PaintedKey>(item);
        }
    }
    const auto before = std::exchange(focus_, std::move(next));
    const auto keep = shared_from_this();
    if (before) {
        Deliver(before->Handlers().lostFocus);
    }
    SyncKeyboard();
}

void PaintedBackend::Resize(QSize size) const {
    if (host_) {
        host_->SetSize(size);
    }
}

void PaintedBackend::Detach() {
    host_ = nullptr;
    for (const QAccessible::Id id : std::exchange(accessible_, {})) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QPoint PaintedBackend::MapToGlobal(QPoint local) const {
    return host_ ? host_->MapToGlobal(local) : local;
}

QAccessibleInterface* PaintedBackend::Accessible(int index) const {
    if (!host_ || index < 0 || index >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    accessible_.resize(items_.size(), 0);
    QAccessible::Id& id = accessible_[static_cast<size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new ItemAccessible(std::const_pointer_cast<PaintedBackend>(shared_from_this()),
                               items_[static_cast<size_t>(index)], host_->Object()));
    }
    return QAccessible::accessibleInterface(id);
}

int PaintedBackend::AccessibleIndex(const QAccessibleInterface* accessible) const {
    for (size_t i = 0; i < accessible_.size(); ++i) {
        if (accessible_[i] != 0 && QAccessible::accessibleInterface(accessible_[i]) == accessible) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

template <class Event, class... Args>
void Announce(QAccessibleInterface* accessible, Args... args) {
    Event event(accessible, args...);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Only interfaces someone asked for are told of; one never asked for has no one to tell.
void PaintedBackend::Tell(const PaintedItem& item, QAccessible::Event event) const {
    if (!QAccessible::isActive()) {
        return;
    }
    for (size_t i = 0; i < accessible_.size(); ++i) {
        if (accessible_[i] != 0 && items_[i].get() == &item) {
            Announce<QAccessibleEvent>(QAccessible::accessibleInterface(accessible_[i]), event);
        }
    }
}

void PaintedBackend::TellState(const PaintedItem& item, QAccessible::State changed) const {
    if (!QAccessible::isActive()) {
        return;
    }
    for (size_t i = 0; i < accessible_.size(); ++i) {
        if (accessible_[i] != 0 && items_[i].get() == &item) {
            Announce<QAccessibleStateChangeEvent>(QAccessible::accessibleInterface(accessible_[i]),
                                                  changed);
        }
    }
}

void PaintedBackend::Press(const std::shared_ptr<PaintedKey>& key) {
    if (capture_.active || !key->Reachable()) {
        return;
    }
    const auto keep = shared_from_this();
    Deliver(key->Handlers().mouseDown);
    if (host_ && key->Reachable()) {
        Deliver(key->Handlers().mouseUp);
    }
    if (host_ && key->Reachable()) {
        Deliver(key->Handlers().click);
    }
}

void PaintedBackend::SyncKeyboard() {
    const bool want = shown_ && focus_ && focus_->ReadsKeys() && entryOpen_ && entryOpen_();
    if (host_ && want != keyboard_) {
        keyboard_ = want;
        host_->WantKeyboard(want);
    }
}

QSize PaintedBackend::HostSize(QSize fallback) const {
    return host_ ? host_->Size() : fallback;
}

QRect PaintedBackend::Room(const PaintedItem& item) const {
    QRect room = item.Place();
    const int middle = room.center().x();
    for (const auto& other : items_) {
        if (other.get() == &item) {
            break;
        }
        const QRect& o = other->Place();
        if (!other->Shown() || !o.intersects(room)) {
            continue;
        }
        if (o.center().x() <= middle) {
            room.setLeft(std::max(room.left(), o.right() + 1));
        } else {
            room.setRight(std::min(room.right(), o.left() - 1));
        }
    }
    return room;
}

// A change of one key exposes that key alone, and a key paints every pixel of its place: then
// nothing behind it is painted.
void PaintedBackend::Paint(QPainter& painter, const QRect& exposed) const {
    for (const auto& item : items_) {
        if (item->Shown() && item->Place().intersects(exposed)) {
            if (item->Place().contains(exposed)) {
                item->Paint(painter, Room(*item));
                return;
            }
            break;
        }
    }
    if (surface_) {
        surface_->Paint(painter, exposed);
    }
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const PaintedItem& item = **it;
        if (item.Shown() && item.Place().intersects(exposed)) {
            item.Paint(painter, Room(item));
        }
    }
}

void PaintedBackend::PointerPress(int id, QPoint at) {
    if (capture_.active) {
        return;
    }
    const auto keep = shared_from_this();
    capture_ = {.active = true, .id = id, .key = nullptr};
    // A press on anything but a key that takes it is a press on the surface.
    auto key = std::dynamic_pointer_cast<PaintedKey>(FrontAt(at));
    if (key && key->Reachable()) {
        capture_.key = key;
        key->SetDown(true);
        Deliver(key->Handlers().mouseDown);
    }
}

std::shared_ptr<PaintedItem> PaintedBackend::FrontAt(QPoint at) const {
    for (const auto& item : items_) {
        if (item->Shown() && item->Place().contains(at)) {
            return item;
        }
    }
    return nullptr;
}

void PaintedBackend::PointerMove(int id, QPoint at) {
    if (capture_.active && capture_.id == id && capture_.key) {
        capture_.key->SetDown(capture_.key->Place().contains(at));
    }
}

// The key that got the press gets the release, wherever it comes, and the click when it comes
// over it; a key disabled or hidden meanwhile gets neither.
void PaintedBackend::PointerRelease(int id, QPoint at) {
    if (!capture_.active || capture_.id != id) {
        return;
    }
    const auto keep = shared_from_this();
    const Capture press = std::exchange(capture_, {});
    if (!press.key) {
        if (surface_ && QRect(QPoint(0, 0), HostSize(surface_->Size())).contains(at)) {
            Deliver(surface_->Handlers().click);
        }
        return;
    }
    press.key->SetDown(false);
    if (!press.key->Reachable()) {
        return;
    }
    Deliver(press.key->Handlers().mouseUp);
    if (host_ && press.key->Reachable() && press.key->Place().contains(at)) {
        Deliver(press.key->Handlers().click);
    }
}

void PaintedBackend::PointerCancel(int id) {
    if (!capture_.active || capture_.id != id) {
        return;
    }
    const auto keep = shared_from_this();
    const Capture press = std::exchange(capture_, {});
    if (press.key) {
        press.key->SetDown(false);
        if (press.key->Reachable()) {
            Deliver(press.key->Handlers().mouseUp);
        }
    }
}

void PaintedBackend::PointerCancelAllBut(int kept) {
    if (capture_.active && capture_.id != kept) {
        PointerCancel(capture_.id);
    }
}

bool PaintedBackend::TakesKey(const QKeyEvent& event) const {
    return focus_ && focus_->Reachable() && focus_->ReadsKeys() &&
           VirtualKey(event, scanCodes_) != 0;
}

bool PaintedBackend::Key(const QKeyEvent& event, bool down) {
    if (!TakesKey(event)) {
        return false;
    }
    // A held key repeats its press only: X11 and Qt send a release with every repeated press,
    // which would stop and restart a held step key many times a second.
    if (!down && event.isAutoRepeat()) {
        return true;
    }
    const auto keep = shared_from_this();
    const auto key = focus_;
    const int16_t code = VirtualKey(event, scanCodes_);
    const int16_t shift = ShiftState(event.modifiers());
    Deliver(down ? key->Handlers().keyDown : key->Handlers().keyUp, code, shift);
    return true;
}

void PaintedBackend::SurfaceNotice(std::function<void()> SurfaceHandlers::*notice) {
    if (surface_) {
        const auto keep = shared_from_this();
        const auto surface = surface_;
        Deliver(surface->Handlers().*notice);
    }
}

void PaintedBackend::Shown() {
    shown_ = true;
    SurfaceNotice(&SurfaceHandlers::show);
}

// A hidden keypad lets go of the pointer that held a key.
void PaintedBackend::Hidden() {
    shown_ = false;
    const auto keep = shared_from_this();
    if (capture_.active) {
        PointerCancel(capture_.id);
    }
    if (host_) {
        SurfaceNotice(&SurfaceHandlers::hide);
    }
}

void PaintedBackend::Resized() {
    SurfaceNotice(&SurfaceHandlers::resize);
}

}  // namespace kelvo::qt
