#pragma once

#include <QWidget>

#include "Keypad.h"

namespace kelvo::hostile {

// A Qt Widgets host screen: a window on which the keypads are child widgets, placed a little in
// from its corner so that there is room beside them.
class WidgetScreen : public HostScreen {
  public:
    WidgetScreen();

    QWindow& Window() override;
    std::unique_ptr<Keypad> Create(std::shared_ptr<MessageBox> messages, Signals heard) override;

    static constexpr QPoint kOrigin{30, 30};

  private:
    QWidget window_;
};

}  // namespace kelvo::hostile
