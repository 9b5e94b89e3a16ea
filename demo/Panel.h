#pragma once

#include <QBoxLayout>
#include <QString>
#include <QWidget>

#include "Style.h"

namespace kelvo::demo {

// A titled group on the operator screen; its contents go into body().
class Panel : public QWidget {
  public:
    Panel(const QString& title, Scale scale, QWidget* parent = nullptr);

    QVBoxLayout& body() { return *body_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int titleHeight() const { return scale_.px(26); }

    QString title_;
    Scale scale_;
    QVBoxLayout* body_;
};

}  // namespace kelvo::demo
