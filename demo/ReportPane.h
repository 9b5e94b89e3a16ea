#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "ErrorReports.h"
#include "Style.h"

namespace kelvo::demo {

// The small log of the error reports the keypad sent, newest last.
class ReportPane : public QWidget {
  public:
    ReportPane(ErrorReports& reports, Scale scale, QWidget* parent = nullptr);

  private:
    void add(const QString& line);

    QLabel* count_;
    QPlainTextEdit* log_;
    int lines_ = 0;
};

}  // namespace kelvo::demo
