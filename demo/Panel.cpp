#include "Panel.h"

#include <QPainter>

namespace kelvo::demo {

Panel::Panel(const QString& title, Scale scale, QWidget* parent)
    : QWidget(parent), title_(title), scale_(scale), body_(new QVBoxLayout(this)) {
    const int margin = scale_.px(8);
    body_->setContentsMargins(margin, titleHeight() + margin, margin, margin);
    body_->setSpacing(scale_.px(6));
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, colour::kPanel);
    const QRect strip(frame.left(), frame.top(), frame.width(), titleHeight());
    painter.fillRect(strip, colour::kPanelTitle);
    painter.setPen(colour::kBorder);
    painter.drawRect(frame);
    painter.setPen(colour::kHeaderText);
    painter.setFont(scale_.font(13, QFont::DemiBold));
    painter.drawText(strip.adjusted(scale_.px(10), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     title_.toUpper());
}

}  // namespace kelvo::demo
