#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Services.h"

namespace kelvo::qt {

// A modal message box over the window the keypad lives in.
class QtMessageBox : public MessageBox {
  public:
    explicit QtMessageBox(QWidget& owner) : owner_(&owner) {}
    void Show(const std::string& text) override;

  private:
    QPointer<QWidget> owner_;
};

}  // namespace kelvo::qt
