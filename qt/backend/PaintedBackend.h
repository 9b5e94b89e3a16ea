#pragma once

#include <QAccessible>
#include <QRect>
#include <QSize>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/KeypadHost.h"
#include "backend/PaintedItem.h"
#include "backend/PaintedKey.h"
#include "backend/PaintedSurface.h"
#include "backend/QtLocale.h"
#include "backend/QtPictures.h"
#include "backend/QtScreen.h"
#include "backend/VirtualKeys.h"
#include "control/Kern.h"
#include "platform/Backend.h"

class QKeyEvent;
class QPainter;

namespace kelvo::qt {

// The window of one painted keypad. Its children are plain items, painted by it in one pass
// over the exposed rectangle, and it routes the host's input to them the way a platform routes
// it to its controls: a pointer to the key under it and, while it is held, only to that key;
// keys to the focused key.
//
// Every notification runs on a copy of the handler with this back end and the receiving item
// kept alive, and nothing after it touches the host unless it is still attached: any handler
// may end the keypad and its host.
class PaintedBackend : public Backend, public std::enable_shared_from_this<PaintedBackend> {
  public:
    // Without a message box of the host's own, failures to load a picture are shown by the host.
    PaintedBackend(KeypadHost& host, std::shared_ptr<MessageBox> messages);

    std::shared_ptr<Surface> CreateSurface(const SurfaceDesign& design) override;
    std::shared_ptr<Button> CreateButton(const ChildDesign& design) override;
    std::shared_ptr<Label> CreateLabel(const ChildDesign& design) override;
    std::shared_ptr<PictureBox> CreatePictureBox(const ChildDesign& design) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;

    ScreenMetrics& Screen() override { return screen_; }
    NumberLocale& Locale() override { return locale_; }
    PictureLoader& Pictures() override { return pictures_; }
    MessageBox& Messages() override { return *messages_; }

    // What the items and the surface ask of their window.
    TwipsPerPixel Twips() const { return screen_.Twips(); }
    void Update(const QRect& rect) const;
    void Moved(const PaintedItem& item, const QRect& before) const;
    void Focus(PaintedKey& key);
    void Resize(QSize size) const;
    // The host's size, or the fallback once the host is gone.
    QSize HostSize(QSize fallback) const;

    QPoint MapToGlobal(QPoint local) const;
    // Tells assistive technology of a change, if any listens.
    void Tell(const PaintedItem& item, QAccessible::Event event) const;
    void TellState(const PaintedItem& item, QAccessible::State changed) const;
    // The key pressed, released and clicked, as a touch in its middle would: the press action of
    // its accessible interface. Nothing happens while a pointer holds the keypad.
    void Press(const std::shared_ptr<PaintedKey>& key);
    // The accessible interface of the item at this index (Items()), made at the first call.
    QAccessibleInterface* Accessible(int index) const;
    int AccessibleIndex(const QAccessibleInterface* accessible) const;
    // Whether an entry is open, which the keypad tells.
    void SetEntryOpen(std::function<bool()> open) { entryOpen_ = std::move(open); }
    // The keypad wants the keyboard while it is shown, an entry is open and a key that reads the
    // keyboard holds its focus; the host is told when that changed.
    void SyncKeyboard();
    // The host is going: nothing calls it after this, and the accessible interfaces go.
    void Detach();
    bool Attached() const { return host_ != nullptr; }

    QSize Size() const { return surface_ ? surface_->Size() : QSize(); }
    void Paint(QPainter& painter, const QRect& exposed) const;
    void PointerPress(int id, QPoint at);
    void PointerMove(int id, QPoint at);
    void PointerRelease(int id, QPoint at);
    void PointerCancel(int id);
    // The pointer that holds the keypad lets go without a click, unless it is the one kept.
    void PointerCancelAllBut(int kept);
    // Whether the focused key reads this key: a disabled or hidden one keeps the focus but hears
    // no key, as it hears no pointer.
    bool TakesKey(const QKeyEvent& event) const;
    bool Key(const QKeyEvent& event, bool down);
    void Shown();
    void Hidden();
    void Resized();
    void LocaleChanged() { locale_.Reload(); }

    bool IsShown() const { return shown_; }
    const std::shared_ptr<PaintedKey>& Focused() const { return focus_; }
    // Every item, from front to back.
    const std::vector<std::shared_ptr<PaintedItem>>& Items() const { return items_; }
    // The frontmost shown item at the point, which gets a pointer pressed there; null for none.
    std::shared_ptr<PaintedItem> FrontAt(QPoint at) const;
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
    QRect Room(const PaintedItem& item) const;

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

    KeypadHost* host_;
    QtScreen screen_;
    QtLocale locale_;
    QtPictureLoader pictures_;
    ScanCodes scanCodes_;
    std::shared_ptr<MessageBox> messages_;
    std::shared_ptr<PaintedSurface> surface_;
    std::vector<std::shared_ptr<PaintedItem>> items_;
    std::shared_ptr<PaintedKey> focus_;
    Capture capture_;
    bool shown_ = false;
    bool keyboard_ = false;
    std::function<bool()> entryOpen_;
    mutable std::vector<QAccessible::Id> accessible_;  // by index of the item, 0 for none yet
};

// The painted back end a keypad stands on; throws std::bad_cast for any other.
inline PaintedBackend& PaintedBackendOf(KelvoEingabemaske& maske) {
    return dynamic_cast<PaintedBackend&>(KelvoEingabemaske::Kern::Von(maske).Platform());
}

}  // namespace kelvo::qt
