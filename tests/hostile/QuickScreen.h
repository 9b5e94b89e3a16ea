#pragma once

#include <QQuickWindow>

#include "Keypad.h"

namespace kelvo::hostile {

// A Qt Quick host screen: a window whose scene holds the keypads as items, placed a little in
// from its corner so that there is room beside them.
class QuickScreen : public HostScreen {
  public:
    QuickScreen();

    QWindow& Window() override { return window_; }
    std::unique_ptr<Keypad> Create(std::shared_ptr<MessageBox> messages, Signals heard) override;

    static constexpr QPointF kOrigin{30, 30};

  private:
    QQuickWindow window_;
};

}  // namespace kelvo::hostile
