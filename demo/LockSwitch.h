#pragma once

#include <QAbstractButton>

#include "Style.h"

namespace kelvo::demo {

// A sliding on/off switch with its caption, as operator panels draw them.
class LockSwitch : public QAbstractButton {
  public:
    LockSwitch(const QString& caption, Scale scale, QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect track() const;

    Scale scale_;
};

}  // namespace kelvo::demo
