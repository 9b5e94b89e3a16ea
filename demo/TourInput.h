#pragma once

#include <QPoint>
#include <functional>

class QWidget;

// The tour's hands and patience. A tap is posted to the window as the window system would hand
// it over, so the window finds the widget under the point: one hidden behind another widget, or
// disabled, gets nothing, as on the panel.
namespace kelvo::demo {

// A press and a release of the left button at `at`, a point of `widget`; at its middle without.
void Tap(QWidget& widget, QPoint at);
void Tap(QWidget& widget);

// Lets the events flow until `done` is true, for at most `ms` milliseconds; whether it came true.
bool WaitFor(const std::function<bool()>& done, int ms);

// Whether the widget's window was exposed within five seconds.
bool WaitForExposed(QWidget& widget);

}  // namespace kelvo::demo
