#include "PaintWatch.h"

#include <QEvent>

namespace kelvo::bench {

PaintWatch::PaintWatch(QWidget& root) : QObject(&root) {
    root.installEventFilter(this);
    for (QWidget* child : root.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void PaintWatch::Reset() {
    total_ = 0;
    byName_.clear();
}

std::string PaintWatch::Painted() const {
    std::string names;
    for (const auto& [name, paints] : byName_) {
        names += (names.empty() ? "" : ", ") +
                 (name.isEmpty() ? std::string("(window)") : name.toStdString()) + " " +
                 std::to_string(paints);
    }
    return names;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++total_;
        ++byName_[watched->objectName()];
    }
    return false;
}

}  // namespace kelvo::bench
