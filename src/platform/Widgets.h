#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Design.h"
#include "platform/Export.h"

// The child controls the keypad drives. Every member may fail by throwing a Failure, as the
// platform's own controls do; the keypad reports such failures and goes on.
namespace kelvo {

// A loaded picture; only the back end that loaded it knows what is inside.
class KELVO_EXPORT Picture {
  public:
    virtual ~Picture() = default;
};
using PictureHandle = std::shared_ptr<const Picture>;

// What every child with a place on the surface has. Lengths in twips, font sizes in points.
class KELVO_EXPORT Control {
  public:
    virtual ~Control() = default;

    virtual float Left() const = 0;
    virtual void SetLeft(float twips) = 0;
    virtual float Top() const = 0;
    virtual void SetTop(float twips) = 0;
    virtual float Width() const = 0;
    virtual void SetWidth(float twips) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float twips) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // A control without a font fails both with failure::kNoSuchMember.
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float points) = 0;
};

// Notifications a button forwards. Mouse arguments are of no use to the keypad and not passed.
struct ButtonHandlers {
    std::function<void()> mouseDown = {};
    std::function<void()> mouseUp = {};
    std::function<void()> click = {};
    std::function<void()> lostFocus = {};
    // Virtual-key code and shift state, as the keyboard delivers them to the focused button. A
    // button keeps the focus while it is disabled or hidden, but hears no key then, as it hears
    // no mouse.
    std::function<void(int16_t keyCode, int16_t shift)> keyDown = {};
    std::function<void(int16_t keyCode, int16_t shift)> keyUp = {};
};

class KELVO_EXPORT Button : public Control {
  public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetPicture(PictureHandle picture) = 0;
    virtual void SetFocus() = 0;
    virtual void SetHandlers(ButtonHandlers handlers) = 0;
};

class KELVO_EXPORT Label : public Control {
  public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual Colour ForeColor() const = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual Colour BackColor() const = 0;
    virtual void SetBackColor(Colour colour) = 0;
};

class KELVO_EXPORT PictureBox : public Control {
  public:
    virtual void SetPicture(PictureHandle picture) = 0;
};

// A millisecond timer; it ticks only while enabled and its interval is above 0.
class KELVO_EXPORT Timer {
  public:
    virtual ~Timer() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int32_t Interval() const = 0;
    virtual void SetInterval(int32_t milliseconds) = 0;
    virtual void SetHandler(std::function<void()> tick) = 0;
};

// Notifications of the control's own surface.
struct SurfaceHandlers {
    std::function<void()> show = {};
    std::function<void()> hide = {};
    std::function<void()> click = {};
    std::function<void()> resize = {};
};

// The control's own surface: its size, and drawing that stays until the next clear.
class KELVO_EXPORT Surface {
  public:
    virtual ~Surface() = default;
    virtual float Width() const = 0;
    virtual void SetWidth(float twips) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float twips) = 0;
    // Clears the drawing to the surface's back colour.
    virtual void Clear() = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void FillBox(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void SetHandlers(SurfaceHandlers handlers) = 0;
};

}  // namespace kelvo
