#include "QtLocale.h"

#include <QLocale>

namespace kelvo {

// The keypad types the separator between digits: one that could be read as part of a number
// falls back to the full stop.
std::string QtDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    for (const QChar c : separator) {
        if (c.isDigit() || c.isSpace() || c == u'-' || c == u'+') {
            return ".";
        }
    }
    return separator.isEmpty() ? "." : separator.toStdString();
}

}  // namespace kelvo
