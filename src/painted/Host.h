#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "painted/Geometry.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Services.h"
#include "platform/Widgets.h"

namespace kelvo::painted {

// The platform services a painted keypad asks its host's toolkit for: the screen's twips per
// pixel (taken once, when the keypad is made), the locale's decimal separator, the picture
// loader, and the message box for a picture that failed to load (the host's ShowMessage when
// none is given).
struct Services {
    std::shared_ptr<ScreenMetrics> screen;
    std::shared_ptr<NumberLocale> locale;
    std::shared_ptr<PictureLoader> pictures;
    std::shared_ptr<MessageBox> messages = {};
};

// What changed about an item of the keypad, for assistive technology: shown, hidden, moved or
// resized, its caption (a key's or label's accessible name), its enabled state, its pressed state.
enum class Change : uint8_t { Shown, Hidden, Moved, Name, Enabled, Pressed };

// The toolkit item that shows one painted keypad (a QWidget, a QQuickItem, a web page's canvas
// element), as the keypad sees it. Lengths are logical pixels of the item.
//
// Rules both sides keep:
// - The keypad paints only when the host asks it to (Keypad::Paint). A change asks for its
//   rectangle with Update; the host schedules the paint and never paints within Update: at the
//   next frame, or once the input that caused it is handled, so that a touch paints each
//   rectangle once.
// - Any entry point of the keypad may end the host: a handler of the keypad's events, the bound
//   field or a host service may delete the item. The keypad touches neither the host nor
//   anything of its own after a call that may have done so. Once the host has ended its keypad
//   (Keypad's destructor), it is called no more.
class KELVO_EXPORT Host {
  public:
    virtual ~Host() = default;

    // Asks for the rectangle to be painted again, later.
    virtual void Update(const Rect& rect) = 0;
    // The keypad gave itself this size; the host takes it as its size.
    virtual void SetSize(painted::Size size) = 0;
    // The item's size now.
    virtual painted::Size CurrentSize() const = 0;
    // Tells the operator the text in a modal box with one OK button; returns once it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // While true, the host passes the keys of its window to the keypad's key entry points and
    // eats those the keypad took, wherever the toolkit's own focus is.
    virtual void WantKeyboard(bool want) = 0;
    // A millisecond timer of the keypad's, on the toolkit's clock: it ticks its handler while it
    // is enabled and its interval is above 0, and setting the interval starts it afresh.
    virtual std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) = 0;
    // An item changed in a way assistive technology tells; by default no one listens. Items are
    // counted from the front, in the order the keypad made them.
    virtual void Changed(int item, Change change);
};

}  // namespace kelvo::painted
