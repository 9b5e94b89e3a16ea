#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "painted/Canvas.h"
#include "painted/Geometry.h"
#include "painted/Host.h"
#include "painted/PaintedItem.h"
#include "painted/PaintedKey.h"
#include "painted/PaintedSurface.h"
#include "platform/Backend.h"
#include "platform/Services.h"

namespace kelvo::painted {

// The window of one painted keypad. Its children are plain items, painted by it in one pass
// over the exposed rectangle, and it routes the host's input to them the way a platform routes
// it to its controls: a pointer to the key under it and, while it is held, only to that key;
// keys to the focused key.
//
// Every notification runs on a copy of the handler with this back end and the receiving item
// kept alive, and nothing after it touches the host unless it is still attached: any handler
// may end the keypad and its host.
class KELVO_EXPORT PaintedBackend : public Backend,
                                    public std::enable_shared_from_this<PaintedBackend> {
  public:
    PaintedBackend(Host& host, Services services);

    std::shared_ptr<Surface> CreateSurface(const SurfaceDesign& design) override;
    std::shared_ptr<Button> CreateButton(const ChildDesign& design) override;
    std::shared_ptr<Label> CreateLabel(const ChildDesign& design) override;
    std::shared_ptr<PictureBox> CreatePictureBox(const ChildDesign& design) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;

    ScreenMetrics& Screen() override { return *services_.screen; }
    NumberLocale& Locale() override { return *services_.locale; }
    PictureLoader& Pictures() override { return *services_.pictures; }
    MessageBox& Messages() override { return *services_.messages; }

    // What the items and the surface ask of their window.
    TwipsPerPixel Twips() const { return twips_; }
    void Update(const Rect& rect) const;
    void Moved(const PaintedItem& item, const Rect& before) const;
    void Focus(PaintedKey& key);
    void Resize(painted::Size size) const;
    // The host's size, or the fallback once the host is gone.
    painted::Size HostSize(painted::Size fallback) const;
    // Tells the host of a change, for assistive technology.
    void Tell(const PaintedItem& item, Change change) const;

    // The key pressed, released and clicked, as a touch in its middle would: the press action of
    // its accessible face. Nothing happens while a pointer holds the keypad.
    void Press(const std::shared_ptr<PaintedKey>& key);
    // Whether an entry is open, which the keypad tells.
    void SetEntryOpen(std::function<bool()> open) { entryOpen_ = std::move(open); }
    // The keypad wants the keyboard while it is shown, an entry is open and a key that reads the
    // keyboard holds its focus; the host is told when that changed.
    void SyncKeyboard();
    // The host is going: nothing calls it after this.
    void Detach() { host_ = nullptr; }
    bool Attached() const { return host_ != nullptr; }

    painted::Size Size() const { return surface_ ? surface_->Size() : painted::Size{}; }
    void Paint(Canvas& canvas, const Rect& exposed) const;
    void PointerPress(int id, Point at);
    void PointerMove(int id, Point at);
    void PointerRelease(int id, Point at);
    void PointerCancel(int id);
    // The pointer that holds the keypad lets go without a click, unless it is the one kept.
    void PointerCancelAllBut(int kept);
    // Whether the focused key reads this key, a virtual-key code (0 for none): a disabled or
    // hidden one keeps the focus but hears no key, as it hears no pointer.
    bool TakesKey(int16_t code) const;
    bool Key(int16_t code, int16_t shift, bool down, bool autoRepeat);
    void Shown();
    void Hidden();
    void Resized();

    bool IsShown() const { return shown_; }
    const std::shared_ptr<PaintedKey>& Focused() const { return focus_; }
    // Every item, from front to back.
    const std::vector<std::shared_ptr<PaintedItem>>& Items() const { return items_; }
    // The frontmost shown item at the point, which gets a pointer pressed there; null for none.
    std::shared_ptr<PaintedItem> FrontAt(Point at) const;
    // The item of this name and kind, for those that look into the keypad; throws
    // std::out_of_range when there is none.
    template <class Item>
    Item& Named(const std::string& name) const {
        for (const auto& item : items_) {
            if (auto* found = dynamic_cast<Item*>(item.get()); found && item->Name() == name) {
                return *found;
            }
        }
        throw std::out_of_range("no item " + name);
    }
    // Where the item's caption may stand: its place, less what shown items in front of it cover
    // from either side.
    Rect Room(const PaintedItem& item) const;

  private:
    class HostMessages;
    struct Capture {
        bool active = false;
        int id = 0;
        std::shared_ptr<PaintedKey> key;  // null: the press went to the surface
    };

    template <class Item>
    std::shared_ptr<Item> Add(const ChildDesign& design);
    void SurfaceNotice(std::function<void()> SurfaceHandlers::*notice);

    Host* host_;
    Services services_;
    TwipsPerPixel twips_;
    std::shared_ptr<PaintedSurface> surface_;
    std::vector<std::shared_ptr<PaintedItem>> items_;
    std::shared_ptr<PaintedKey> focus_;
    Capture capture_;
    bool shown_ = false;
    bool keyboard_ = false;
    std::function<bool()> entryOpen_;
};

}  // namespace kelvo::painted
