#pragma once

#include <QPushButton>

#include "backend/KeyFace.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

// A keypad key: a push button that tells its handlers of presses, releases, clicks, focus loss
// and, when a handler reads the keyboard, of every key while it holds the focus.
class KeyButton : public QPushButton {
    Q_OBJECT

  public:
    explicit KeyButton(QWidget* parent);

    void SetHandlers(ButtonHandlers handlers);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Unstyle();
    bool ReadsKeys() const { return handlers_.keyDown || handlers_.keyUp; }
    bool Key(QKeyEvent& key, bool down);
    void Pressed();
    void Released();
    void Clicked();

    ButtonHandlers handlers_;
    KeyFace face_;
    bool inPress_ = false;   // a mouse or touch press is being delivered
    bool downSent_ = false;  // a press went to the handler and its release has not
};

}  // namespace kelvo::qt
