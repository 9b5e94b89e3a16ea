#include "FieldTile.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "FieldText.h"
#include "FieldTileAccessible.h"
#include "QtColours.h"

namespace kelvo::demo {

FieldTile::FieldTile(FieldDefinition definition, std::string separator, Scale scale,
                     QWidget* parent)
    : QWidget(parent),
      definition_(std::move(definition)),
      field_(MakeField(definition_)),
      separator_(std::move(separator)),
      scale_(scale) {
    setObjectName(QString::fromStdString(definition_.label));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    FieldTileAccessible::Install();
    QPointer<FieldTile> self(this);
    field_->OnWrite([self](const std::string&, const Variant&) {
        if (self) {
            self->update();
            QAccessibleValueChangeEvent changed(self.data(), self->valueText());
            QAccessible::updateAccessibility(&changed);
        }
    });
}

QSize FieldTile::sizeHint() const {
    return {scale_.px(330), scale_.px(66)};
}

QRect FieldTile::valueBox() const {
    const int unitWidth = scale_.px(52);
    const int boxWidth = scale_.px(106);
    const int boxHeight = scale_.px(38);
    return {width() - unitWidth - boxWidth, (height() - boxHeight) / 2, boxWidth, boxHeight};
}

void FieldTile::setSelected(bool selected) {
    selected_ = selected;
    update();
}

QString FieldTile::valueText() const {
    return QString::fromStdString(ValueText(*field_, separator_));
}

QString FieldTile::infoLine() const {
    QString info = QString::fromStdString(TypeText(*field_));
    info += QStringLiteral(" \u00B7 ") +
            QString::fromStdString(
                NumberWithDecimals(definition_.min, definition_.decimals, separator_)) +
            QStringLiteral(" to ") +
            QString::fromStdString(
                NumberWithDecimals(definition_.max, definition_.decimals, separator_));
    return info;
}

void FieldTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = valueBox();
    if (selected_ || pressed_) {
        painter.setPen(QPen(colour::kSelection, scale_.px(2)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), scale_.px(4), scale_.px(4));
    }

    const int left = scale_.px(8);
    const QRect labelArea(left, 0, box.left() - left - scale_.px(6), height() / 2 + scale_.px(2));
    painter.setPen(colour::kText);
    painter.setFont(scale_.font(14, QFont::DemiBold));
    const QString label = painter.fontMetrics().elidedText(
        QString::fromStdString(definition_.label), Qt::ElideRight, labelArea.width());
    painter.drawText(labelArea, Qt::AlignLeft | Qt::AlignBottom, label);
    if (ShowsDisabledColour(definition_.typeName)) {
        // The host type name is part of the story: this field shows BackColorDisabled.
        const int labelWidth = painter.fontMetrics().horizontalAdvance(label);
        painter.setFont(scale_.font(9, QFont::Bold));
        const QString tag = QString::fromStdString(definition_.typeName);
        const QRect tagRect(left + labelWidth + scale_.px(6), labelArea.bottom() - scale_.px(15),
                            painter.fontMetrics().horizontalAdvance(tag) + scale_.px(8),
                            scale_.px(14));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::kDimText);
        painter.drawRoundedRect(tagRect, scale_.px(3), scale_.px(3));
        painter.setPen(colour::kHeaderText);
        painter.drawText(tagRect, Qt::AlignCenter, tag);
    }
    painter.setPen(colour::kDimText);
    painter.setFont(scale_.font(11));
    painter.drawText(
        QRect(left, height() / 2 + scale_.px(4), labelArea.width(), height() / 2),
        Qt::AlignLeft | Qt::AlignTop,
        painter.fontMetrics().elidedText(infoLine(), Qt::ElideRight, labelArea.width()));

    const char* backMember =
        ShowsDisabledColour(definition_.typeName) ? "BackColorDisabled" : "BackColor";
    painter.setPen(QPen(colour::kText, 1));
    painter.setBrush(qt::ToQColor(ColourOf(*field_, backMember, kFieldBack)));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(qt::ToQColor(ColourOf(*field_, "ForeColor", kFieldText)));
    painter.setFont(scale_.font(21, QFont::Bold));
    painter.drawText(box.adjusted(0, 0, -scale_.px(8), 0), Qt::AlignRight | Qt::AlignVCenter,
                     valueText());

    painter.setPen(colour::kText);
    painter.setFont(scale_.font(13));
    painter.drawText(QRect(box.right() + scale_.px(8), 0, width() - box.right(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(definition_.unit));
}

void FieldTile::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    update();
    event->accept();
}

// A touch is a press and a release on the tile, as on a real panel.
void FieldTile::mouseReleaseEvent(QMouseEvent* event) {
    const bool touch = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    event->accept();
    if (touch) {
        emit touched();
    }
}

}  // namespace kelvo::demo
