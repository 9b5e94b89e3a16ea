#include "LockSwitch.h"

#include <QPainter>

namespace kelvo::demo {

LockSwitch::LockSwitch(const QString& caption, Scale scale, QWidget* parent)
    : QAbstractButton(parent), scale_(scale) {
    setText(caption);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LockSwitch::sizeHint() const {
    return {scale_.px(240), scale_.px(40)};
}

QRect LockSwitch::track() const {
    const int w = scale_.px(56);
    const int h = scale_.px(28);
    return {0, (height() - h) / 2, w, h};
}

void LockSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect t = track();
    const qreal radius = t.height() / 2.0;
    painter.setPen(QPen(colour::kBorder, 1));
    painter.setBrush(isChecked() ? colour::kLocked : QColor(0xB8, 0xC1, 0xCA));
    painter.drawRoundedRect(t, radius, radius);
    const int knob = t.height() - scale_.px(6);
    const int knobLeft = isChecked() ? t.right() - knob - scale_.px(3) : t.left() + scale_.px(3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(knobLeft, t.top() + scale_.px(3), knob, knob));

    painter.setPen(colour::kText);
    painter.setFont(scale_.font(14, QFont::DemiBold));
    const QRect caption(t.right() + scale_.px(12), 0, width() - t.right() - scale_.px(12),
                        height());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     text() + (isChecked() ? QStringLiteral(": ON") : QStringLiteral(": OFF")));
}

}  // namespace kelvo::demo
