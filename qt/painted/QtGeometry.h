#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "painted/Geometry.h"

// The painted keypad's lengths and Qt's, one to one: both count whole logical pixels the same way.
namespace kelvo::qt {

inline QRect ToQRect(const painted::Rect& r) {
    return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom()));
}

inline painted::Rect FromQRect(const QRect& r) {
    return painted::Rect::FromEdges(r.left(), r.top(), r.right(), r.bottom());
}

inline QPoint ToQPoint(painted::Point p) {
    return QPoint(p.x, p.y);
}

inline painted::Point FromQPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

inline QSize ToQSize(painted::Size s) {
    return QSize(s.width, s.height);
}

inline painted::Size FromQSize(const QSize& s) {
    return {s.width(), s.height()};
}

}  // namespace kelvo::qt
