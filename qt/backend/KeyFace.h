#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <QString>

namespace kelvo::qt {

// A key drawn as the panels' classic raised key: a flat face in the key's button colour, lit from
// the top left, sunk in while it is held; its picture and caption centred on the face, greyed
// while the key is disabled. It paints every pixel of the key.
class KeyFace {
  public:
    void Draw(QPainter& painter, const QAbstractButton& key);

  private:
    // The caption laid out once for its text, font and room: a key is repainted on every touch,
    // its caption seldom changes.
    // It is drawn in the font it was laid out in: a painter's other font lays it out again.
    const QStaticText& Caption(const QString& text, const QFont& font, int room);

    QStaticText caption_;
    QFont shown_;
    QString text_;
    QFont font_;
    int room_ = -1;
};

}  // namespace kelvo::qt
