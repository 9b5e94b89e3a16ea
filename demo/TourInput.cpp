#include "TourInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace kelvo::demo {

namespace {

void Send(QWindow& window, QEvent::Type type, QPointF at, QPointF global, Qt::MouseButtons held) {
    QCoreApplication::postEvent(
        &window, new QMouseEvent(type, at, at, global, Qt::LeftButton, held, Qt::NoModifier));
    QCoreApplication::processEvents();
    // The keypad acts on its input once Qt has delivered it.
    QCoreApplication::sendPostedEvents();
}

}  // namespace

void Tap(QWidget& widget, QPoint at) {
    QWidget* top = widget.window();
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window) {
        return;
    }
    const QPointF inWindow = widget.mapTo(top, at);
    const QPointF global = widget.mapToGlobal(at);
    Send(*window, QEvent::MouseButtonPress, inWindow, global, Qt::LeftButton);
    Send(*window, QEvent::MouseButtonRelease, inWindow, global, Qt::NoButton);
}

void Tap(QWidget& widget) {
    Tap(widget, widget.rect().center());
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

bool WaitForExposed(QWidget& widget) {
    return WaitFor(
        [&widget] { return widget.windowHandle() && widget.windowHandle()->isExposed(); }, 5000);
}

}  // namespace kelvo::demo
