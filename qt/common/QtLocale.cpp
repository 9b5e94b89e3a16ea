#include "QtLocale.h"

#include <QLocale>

namespace kelvo::qt {

// The keypad types the separator between digits: one that could be read as part of a number
// falls back to the full stop.
void QtLocale::Reload() {
    const QString separator = QLocale::system().decimalPoint();
    for (const QChar c : separator) {
        if (c.isDigit() || c.isSpace() || c == u'-' || c == u'+') {
            separator_ = ".";
            return;
        }
    }
    separator_ = separator.isEmpty() ? "." : separator.toStdString();
}

}  // namespace kelvo::qt
