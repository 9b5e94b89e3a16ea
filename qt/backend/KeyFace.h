#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "backend/FitText.h"

namespace kelvo::qt {

// How a key is to be shown at one moment.
struct KeyLook {
    QRect place;
    QColor face;
    bool down = false;
    bool enabled = true;
    const QString* text = nullptr;
    const QFont* font = nullptr;
    const QImage* picture = nullptr;  // null for none
};

// A key drawn as the panels' classic raised key: a flat face in the key's button colour, lit from
// the top left, sunk in while it is held; its picture and caption centred on the face, greyed
// while the key is disabled. It paints every pixel of the key.
class KeyFace {
  public:
    void Draw(QPainter& painter, const KeyLook& look);

  private:
    FittedCaption caption_;
};

}  // namespace kelvo::qt
