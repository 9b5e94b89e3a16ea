#include "ErrorReports.h"

#include <QPointer>

namespace kelvo::demo {

Protokoll ErrorReports::sink() {
    return [self = QPointer<ErrorReports>(this)](const std::string& line) {
        if (self) {
            ++self->count_;
            emit self->reported(QString::fromStdString(line));
        }
    };
}

}  // namespace kelvo::demo
