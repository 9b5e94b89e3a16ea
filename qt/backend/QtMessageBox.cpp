#include "backend/QtMessageBox.h"

#include <QMessageBox>

namespace kelvo::qt {

void QtMessageBox::Show(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok,
                    owner_ ? owner_->window() : nullptr);
    box.exec();
}

}  // namespace kelvo::qt
