#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

namespace kelvo::qt {

// A caption laid out once for its text, font and room: an item is repainted on every touch, its
// caption seldom changes. It is shown in its own font, or in a smaller size of it when it is
// wider than its room: a cut caption would mislead the operator. It is drawn in the font it was
// laid out in (Font()): a painter's other font lays it out again.
class FittedCaption {
  public:
    const QStaticText& For(const QString& text, const QFont& font, qreal room);
    const QFont& Font() const { return shown_; }

  private:
    QStaticText caption_;
    QFont shown_;
    QString text_;
    QFont font_;
    qreal room_ = -1;
};

}  // namespace kelvo::qt
