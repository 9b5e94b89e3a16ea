#include "painted/PaintedBackend.h"

#include <utility>

#include "painted/PaintedLabel.h"
#include "painted/PaintedPictureBox.h"
#include "platform/Deliver.h"

namespace kelvo::painted {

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

PaintedBackend::PaintedBackend(Host& host, Services services)
    : host_(&host),
      services_(std::move(services)),
      twips_{services_.screen->TwipsPerPixelX(), services_.screen->TwipsPerPixelY()} {
    if (!services_.messages) {
        services_.messages = std::make_shared<HostMessages>(*this);
    }
}

std::shared_ptr<Surface> PaintedBackend::CreateSurface(const SurfaceDesign& design) {
    surface_ = std::make_shared<PaintedSurface>(*this, design);
    return surface_;
}

template <class Item>
std::shared_ptr<Item> PaintedBackend::Add(const ChildDesign& design) {
    auto item = std::make_shared<Item>(*this, design);
    item->index_ = static_cast<int>(items_.size());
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
    return host_->CreateTimer(design);
}

void PaintedBackend::Update(const Rect& rect) const {
    if (host_ && !rect.IsEmpty()) {
        host_->Update(rect);
    }
}

// A label's caption is fitted into the room the items in front of it leave, so one that moves,
// shows or hides may move the caption of a label it overlaps.
void PaintedBackend::Moved(const PaintedItem& item, const Rect& before) const {
    Update(before);
    if (item.Shown()) {
        Update(item.Place());
    }
    const Rect touched = before.United(item.Place());
    for (const auto& other : items_) {
        if (other.get() != &item && other->Shown() && other->Place().Intersects(touched) &&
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

void PaintedBackend::Resize(painted::Size size) const {
    if (host_) {
        host_->SetSize(size);
    }
}

void PaintedBackend::Tell(const PaintedItem& item, Change change) const {
    if (host_ && item.Index() >= 0) {
        host_->Changed(item.Index(), change);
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

painted::Size PaintedBackend::HostSize(painted::Size fallback) const {
    return host_ ? host_->CurrentSize() : fallback;
}

Rect PaintedBackend::Room(const PaintedItem& item) const {
    Rect room = item.Place();
    const int middle = room.Center().x;
    for (const auto& other : items_) {
        if (other.get() == &item) {
            break;
        }
        const Rect& o = other->Place();
        if (!other->Shown() || !o.Intersects(room)) {
            continue;
        }
        if (o.Center().x <= middle) {
            room.SetLeft(std::max(room.Left(), o.Right() + 1));
        } else {
            room.SetRight(std::min(room.Right(), o.Left() - 1));
        }
    }
    return room;
}

// A change of one key exposes that key alone, and a key paints every pixel of its place: then
// nothing behind it is painted.
void PaintedBackend::Paint(Canvas& canvas, const Rect& exposed) const {
    for (const auto& item : items_) {
        if (item->Shown() && item->Place().Intersects(exposed)) {
            if (item->Place().Contains(exposed)) {
                item->Paint(canvas, Room(*item));
                return;
            }
            break;
        }
    }
    if (surface_) {
        surface_->Paint(canvas, exposed);
    }
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const PaintedItem& item = **it;
        if (item.Shown() && item.Place().Intersects(exposed)) {
            item.Paint(canvas, Room(item));
        }
    }
}

void PaintedBackend::PointerPress(int id, Point at) {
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

std::shared_ptr<PaintedItem> PaintedBackend::FrontAt(Point at) const {
    for (const auto& item : items_) {
        if (item->Shown() && item->Place().Contains(at)) {
            return item;
        }
    }
    return nullptr;
}

void PaintedBackend::PointerMove(int id, Point at) {
    if (capture_.active && capture_.id == id && capture_.key) {
        capture_.key->SetDown(capture_.key->Place().Contains(at));
    }
}

// The key that got the press gets the release, wherever it comes, and the click when it comes
// over it; a key disabled or hidden meanwhile gets neither.
void PaintedBackend::PointerRelease(int id, Point at) {
    if (!capture_.active || capture_.id != id) {
        return;
    }
    const auto keep = shared_from_this();
    const Capture press = std::exchange(capture_, {});
    if (!press.key) {
        if (surface_ && Rect({0, 0}, HostSize(surface_->Size())).Contains(at)) {
            Deliver(surface_->Handlers().click);
        }
        return;
    }
    press.key->SetDown(false);
    if (!press.key->Reachable()) {
        return;
    }
    Deliver(press.key->Handlers().mouseUp);
    if (host_ && press.key->Reachable() && press.key->Place().Contains(at)) {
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

bool PaintedBackend::TakesKey(int16_t code) const {
    return focus_ && focus_->Reachable() && focus_->ReadsKeys() && code != 0;
}

bool PaintedBackend::Key(int16_t code, int16_t shift, bool down, bool autoRepeat) {
    if (!TakesKey(code)) {
        return false;
    }
    // A held key repeats its press only: X11 and Qt send a release with every repeated press,
    // which would stop and restart a held step key many times a second.
    if (!down && autoRepeat) {
        return true;
    }
    const auto keep = shared_from_this();
    const auto key = focus_;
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
    // One rectangle for every child that moved unseen, rather than each child's old and new
    // places and the labels they touch.
    bool moved = false;
    for (const auto& item : std::vector(items_)) {
        moved = item->Settle() || moved;
    }
    if (moved && surface_) {
        const painted::Size size = surface_->Size();
        Update(Rect(0, 0, size.width, size.height));
    }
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

}  // namespace kelvo::painted
