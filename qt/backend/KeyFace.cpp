#include "backend/KeyFace.h"

#include "backend/FitText.h"

namespace kelvo::qt {

namespace {

const QColor kLit(0xFF, 0xFF, 0xFF);
const QColor kShade(0x80, 0x80, 0x80);
const QColor kDark(0x40, 0x40, 0x40);
const QColor kText(0x00, 0x00, 0x00);

constexpr int kBevel = 2;
// Room kept between the bevel and a caption, so that the caption never touches the edge.
constexpr int kMargin = 2;
// How far the picture and caption move while the key is held down.
constexpr int kSink = 1;
constexpr int kGap = 4;

// Two lines of `upper` along the top and left edges and two of `lower` along the bottom and
// right ones, the outer one of the lower edges in `outer`.
void Bevel(QPainter& p, const QRect& r, const QColor& upper, const QColor& lower,
           const QColor& outer) {
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, kBevel), upper);
    p.fillRect(QRect(r.left(), r.top(), kBevel, r.height() - 1), upper);
    p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 1, 1), lower);
    p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 1), lower);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outer);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), outer);
}

}  // namespace

void KeyFace::Draw(QPainter& painter, const KeyLook& look) {
    const QRect& r = look.place;
    const bool down = look.down;
    const bool enabled = look.enabled;

    painter.fillRect(r.adjusted(kBevel, kBevel, -kBevel, -kBevel), look.face);
    if (down) {
        Bevel(painter, r, kShade, kLit, kLit);
    } else {
        Bevel(painter, r, kLit, kShade, kDark);
    }

    QRect room =
        r.adjusted(kBevel + kMargin, kBevel + kMargin, -kBevel - kMargin, -kBevel - kMargin);
    if (down) {
        room.translate(kSink, kSink);
    }
    const bool hasText = look.text && !look.text->isEmpty() && look.font;
    const QImage* picture = look.picture && !look.picture->isNull() ? look.picture : nullptr;
    const QSize pictureSize = picture ? picture->deviceIndependentSize().toSize() : QSize();
    const int pictureRoom = picture ? pictureSize.width() + (hasText ? kGap : 0) : 0;
    const QStaticText* caption =
        hasText ? &caption_.For(*look.text, *look.font, room.width() - pictureRoom) : nullptr;
    const QSizeF captionSize = caption ? caption->size() : QSizeF();
    // The picture and the caption side by side, centred together.
    const qreal left = room.left() + (room.width() - pictureRoom - captionSize.width()) / 2;
    if (picture) {
        painter.drawImage(QPointF(left, room.top() + (room.height() - pictureSize.height()) / 2),
                          *picture);
    }
    if (caption) {
        const QPointF at(left + pictureRoom,
                         room.top() + (room.height() - captionSize.height()) / 2);
        painter.setFont(caption_.Font());
        // A disabled caption is engraved: a lit copy below right of a shaded one, legible but
        // plainly not to be pressed.
        if (!enabled) {
            painter.setPen(kLit);
            painter.drawStaticText(at + QPointF(1, 1), *caption);
        }
        painter.setPen(enabled ? kText : kShade);
        painter.drawStaticText(at, *caption);
    }
}

}  // namespace kelvo::qt
