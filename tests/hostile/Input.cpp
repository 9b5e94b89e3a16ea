#include "Input.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <vector>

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

void Input::TouchPress(int id, QPoint at) {
    Touch({{id, at, QEventPoint::Pressed}});
}

void Input::TouchMove(int id, QPoint at) {
    Touch({{id, at, QEventPoint::Updated}});
}

void Input::TouchRelease(int id, QPoint at) {
    Touch({{id, at, QEventPoint::Released}});
}

// Every finger still down is part of each event, as a touch screen reports it.
void Input::Touch(std::initializer_list<Finger> fingers) {
    std::vector<Finger> changes;
    std::set<int> changed;
    for (const Finger& finger : fingers) {
        const bool down = touches_.count(finger.id) > 0;
        if (!changed.count(finger.id) && down != (finger.state == QEventPoint::Pressed)) {
            changed.insert(finger.id);
            changes.push_back(finger);
        }
    }
    if (changes.empty()) {
        return;
    }
    for (int other : touches_) {
        if (!changed.count(other)) {
            sequence_->stationary(other);
        }
    }
    for (const Finger& finger : changes) {
        if (finger.state == QEventPoint::Pressed) {
            touches_.insert(finger.id);
            sequence_->press(finger.id, finger.at, &window_);
        } else if (finger.state == QEventPoint::Updated) {
            sequence_->move(finger.id, finger.at, &window_);
        } else {
            touches_.erase(finger.id);
            sequence_->release(finger.id, finger.at, &window_);
        }
    }
    sequence_->commit(false);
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
