#include "Input.h"

#include <QCoreApplication>
#include <QPointingDevice>

namespace kelvo::hostile {

namespace {

QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

QString Text(Qt::Key key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
        key == Qt::Key_Comma || key == Qt::Key_Period || key == Qt::Key_Plus ||
        key == Qt::Key_Minus || key == Qt::Key_Space) {
        return QString(QChar(static_cast<char16_t>(key))).toLower();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return QStringLiteral("\r");
    }
    if (key == Qt::Key_Escape) {
        return QString(QChar(27));
    }
    return {};
}

}  // namespace

Input::Input(QWindow& window) : window_(window) {
    sequence_.emplace(QTest::touchEvent(&window_, TouchScreen(), false));
}

void Input::Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    time_ += 1;
    qt_handleMouseEvent(&window_, at, window_.mapToGlobal(at), buttons_, button, type, {}, time_);
}

void Input::Press(QPoint at) {
    buttons_ |= Qt::LeftButton;
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void Input::Release(QPoint at) {
    buttons_ &= ~Qt::LeftButton;
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void Input::Click(QPoint at) {
    Press(at);
    Release(at);
}

void Input::Move(QPoint at) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton);
}

// Every finger still down is part of each event, as a touch screen reports it.
void Input::Held(int except) {
    for (int other : touches_) {
        if (other != except) {
            sequence_->stationary(other);
        }
    }
}

void Input::TouchPress(int id, QPoint at) {
    if (touches_.count(id)) {
        return;
    }
    Held(id);
    touches_.insert(id);
    sequence_->press(id, at, &window_).commit(false);
}

void Input::TouchMove(int id, QPoint at) {
    if (touches_.count(id)) {
        Held(id);
        sequence_->move(id, at, &window_).commit(false);
    }
}

void Input::TouchRelease(int id, QPoint at) {
    if (touches_.count(id)) {
        Held(id);
        touches_.erase(id);
        sequence_->release(id, at, &window_).commit(false);
    }
}

void Input::KeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat) {
    qt_handleKeyEvent(&window_, QEvent::KeyPress, key, modifiers, Text(key), repeat);
}

void Input::KeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    qt_handleKeyEvent(&window_, QEvent::KeyRelease, key, modifiers, Text(key));
}

void Input::Settle(bool deferredDeletes) {
    QCoreApplication::sendPostedEvents();
    if (deferredDeletes) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace kelvo::hostile
