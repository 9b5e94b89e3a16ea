#include "backend/PaintedLabel.h"

#include <QFontMetricsF>

#include "backend/PaintedBackend.h"
#include "backend/QtColours.h"

namespace kelvo::qt {

namespace {

const QColor kLit(0xFF, 0xFF, 0xFF);
const QColor kShade(0x80, 0x80, 0x80);

Qt::Alignment Across(Alignment a) {
    switch (a) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

PaintedLabel::PaintedLabel(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design),
      text_(CaptionText(design.caption, design.font)),
      fore_(design.hasForeColour ? design.foreColour : 0),
      back_(design.backColour),
      alignment_(Across(design.alignment)),
      border_(design.border) {}

void PaintedLabel::SetCaption(const std::string& caption) {
    QString text = CaptionText(caption, font_);
    if (text != text_) {
        text_ = std::move(text);
        Repaint();
        backend_.Tell(*this, QAccessible::NameChanged);
    }
}

void PaintedLabel::SetForeColor(Colour colour) {
    if (colour != fore_) {
        fore_ = colour;
        Repaint();
    }
}

void PaintedLabel::SetBackColor(Colour colour) {
    if (colour != back_) {
        back_ = colour;
        Repaint();
    }
}

qreal PaintedLabel::Blank() const {
    if (blank_ < 0 || blankFont_ != shownFont_) {
        blankFont_ = shownFont_;
        blank_ = QFontMetricsF(shownFont_).horizontalAdvance(QLatin1Char(' '));
    }
    return blank_;
}

void PaintedLabel::Paint(QPainter& painter, const QRect& room) const {
    const QRect& r = place_;
    painter.fillRect(r, ToQColor(back_));
    // The caption keeps a blank's width clear of a border and of an item in front that covers
    // part of the label, so that it never reads as one with the other's text.
    const qreal blank = Blank();
    QRectF free = QRectF(room);
    if (room.left() > r.left()) {
        free.setLeft(free.left() + blank);
    }
    if (room.right() < r.right()) {
        free.setRight(free.right() - blank);
    }
    if (border_) {
        // A single sunken line, shaded at the top and left, lit at the bottom and right.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), kShade);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), kShade);
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), kLit);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), kLit);
        free = free.intersected(QRectF(r).adjusted(1 + blank, 1, -1 - blank, -1));
    }
    if (text_.isEmpty() || free.width() <= 0) {
        return;
    }
    const QStaticText& caption = caption_.For(text_, shownFont_, free.width());
    const QSizeF size = caption.size();
    qreal x = free.left();
    if (alignment_ & Qt::AlignRight) {
        x = free.right() - size.width();
    } else if (alignment_ & Qt::AlignHCenter) {
        x = free.left() + (free.width() - size.width()) / 2;
    }
    const qreal y = free.top() + (free.height() - size.height()) / 2;
    painter.setFont(caption_.Font());
    painter.setPen(ToQColor(fore_));
    painter.drawStaticText(QPointF(x, y), caption);
}

}  // namespace kelvo::qt
