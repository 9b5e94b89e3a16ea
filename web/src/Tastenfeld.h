#pragma once

#include <emscripten/val.h>

#include <memory>

#include "painted/Host.h"
#include "painted/Keypad.h"

namespace kelvo::web {

// One keypad of the page, behind a <kelvo-eingabemaske> element: the painted keypad with the
// element's script as its host. `host` is the element's bridge (kelvo-eingabemaske.js): it
// schedules paints at the next animation frame, sizes the canvas, shows messages, reads the
// page's keys while the keypad wants them, answers picture names and hears the events.
class Tastenfeld : public painted::Host {
  public:
    // Laid out for the width the host's parameters say, or for `entwurfsbreite` (800, 1024 or
    // 1280) of its own.
    Tastenfeld(emscripten::val host, std::string separator, int entwurfsbreite = 0);
    ~Tastenfeld() override;

    // painted::Host
    void Update(const painted::Rect& rect) override;
    void SetSize(painted::Size size) override;
    painted::Size CurrentSize() const override;
    void ShowMessage(const std::string& text) override;
    void WantKeyboard(bool want) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;
    void Changed(int item, painted::Change change) override;

    // What the element calls.
    void Paint(emscripten::val zeichner, int x, int y, int width, int height);
    void PointerDown(int id, int x, int y) { keypad_->PointerDown(id, {x, y}); }
    void PointerMove(int id, int x, int y) { keypad_->PointerMove(id, {x, y}); }
    void PointerUp(int id, int x, int y) { keypad_->PointerUp(id, {x, y}); }
    void PointerCancel(int id) { keypad_->PointerCancel(id); }
    bool KeyDown(int code, int shift, bool repeat);
    bool KeyUp(int code, int shift, bool repeat);
    bool TakesKey(int code) const;
    void Shown();
    void Hidden();
    void SetFeld(emscripten::val feld);
    void SetStart(bool start);
    bool Start() const;
    // The keypad itself, for the library's own tests in the page.
    KelvoEingabemaske& Maske() const { return keypad_->Maske(); }
    // The screen width the keypad is laid out for.
    int Aufloesung() const;
    int Width() const { return keypad_->Size().width; }
    int Height() const { return keypad_->Size().height; }
    // The keypad's items for the accessible face over the canvas: name, role, caption, place,
    // enabled and shown.
    emscripten::val Items() const;
    // The press action of a key's accessible face.
    void Press(int item);

  private:
    emscripten::val host_;
    painted::Size size_;
    bool shown_ = false;
    // Goes with this object: a step that may have ended it sees it expire.
    std::shared_ptr<const bool> steht_ = std::make_shared<const bool>(true);
    std::unique_ptr<painted::Keypad> keypad_;
};

}  // namespace kelvo::web
