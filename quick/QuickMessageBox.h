#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/Export.h"
#include "platform/Services.h"

namespace kelvo::quick {

// The keypad's message box on Qt Quick alone: a modal dialog window over the item's window, in
// a nested event loop, so that Show returns only when the operator has closed it. It needs no
// QApplication and no Widgets.
class KELVO_EXPORT QuickMessageBox : public MessageBox {
  public:
    explicit QuickMessageBox(QQuickItem& item) : item_(&item) {}
    void Show(const std::string& text) override;

  private:
    QPointer<QQuickItem> item_;
};

}  // namespace kelvo::quick
