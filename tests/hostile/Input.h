#pragma once

#include <QEventPoint>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <Qt>
#include <initializer_list>
#include <optional>
#include <set>

namespace kelvo::hostile {

// The operator's input as the window system delivers it: every event enters through the window
// at a point of the window, and Qt finds what lies under it, or has the keyboard focus. Nothing
// here runs the event loop, so no timer ticks unless asked to and a seed plays the same each
// time; Settle delivers what the events posted.
class Input {
  public:
    explicit Input(QWindow& window);

    void Press(QPoint at);
    void Release(QPoint at);
    void Click(QPoint at);
    void Move(QPoint at);

    void TouchPress(int id, QPoint at);
    void TouchMove(int id, QPoint at);
    void TouchRelease(int id, QPoint at);
    // Fingers that changed within one frame of the touch screen, in one event: each one pressed,
    // moved or released. A press of a finger that is down, or a move or release of one that is
    // not, is left out.
    struct Finger {
        int id;
        QPoint at;
        QEventPoint::State state;
    };
    void Touch(std::initializer_list<Finger> fingers);
    const std::set<int>& Touches() const { return touches_; }

    void KeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false);
    void KeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // The time between this event and the next: a short one makes two presses a double click.
    void Pause(int milliseconds) { time_ += milliseconds; }

    // Delivers the events the input posted (repaints, queued calls), and the deferred deletes
    // when the host's event loop would have come round to them.
    static void Settle(bool deferredDeletes);

  private:
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button);

    QWindow& window_;
    int time_ = 1000;
    Qt::MouseButtons buttons_;
    std::set<int> touches_;
    std::optional<QTest::QTouchEventSequence> sequence_;
};

}  // namespace kelvo::hostile
