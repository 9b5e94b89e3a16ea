#pragma once

#include <QObject>
#include <QString>

#include "dienste/ProtokollFehlerDienst.h"

namespace kelvo::demo {

// Every report the error service receives, counted and passed on to whoever shows them.
class ErrorReports : public QObject {
    Q_OBJECT

  public:
    // The log the error service writes into; it must not outlive this object.
    Protokoll sink();
    int count() const { return count_; }

  signals:
    void reported(const QString& line);

  private:
    int count_ = 0;
};

}  // namespace kelvo::demo
