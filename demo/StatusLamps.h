#pragma once

#include <QWidget>

#include "Style.h"

namespace kelvo::demo {

// The machine's state lamps along the bottom of the page, as the line shows them while running.
class StatusLamps : public QWidget {
  public:
    StatusLamps(Scale scale, QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Scale scale_;
};

}  // namespace kelvo::demo
