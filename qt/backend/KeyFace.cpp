#include "backend/KeyFace.h"

#include <QIcon>

#include "backend/FitText.h"

namespace kelvo::qt {

namespace {

const QColor kLit(0xFF, 0xFF, 0xFF);
const QColor kShade(0x80, 0x80, 0x80);
const QColor kDark(0x40, 0x40, 0x40);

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

const QStaticText& KeyFace::Caption(const QString& text, const QFont& font, int room) {
    if (text != text_ || font != font_ || room != room_) {
        text_ = text;
        font_ = font;
        room_ = room;
        caption_ = QStaticText(text);
        caption_.setTextFormat(Qt::PlainText);
        shown_ = FittedFont(font, text, room);
        caption_.prepare(QTransform(), shown_);
    }
    return caption_;
}

void KeyFace::Draw(QPainter& painter, const QAbstractButton& key) {
    const QRect r = key.rect();
    const QPalette& palette = key.palette();
    const bool down = key.isDown();
    const bool enabled = key.isEnabled();

    painter.fillRect(r.adjusted(kBevel, kBevel, -kBevel, -kBevel), palette.color(QPalette::Button));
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
    const QString text = key.text();
    QPixmap picture;
    if (const QIcon icon = key.icon(); !icon.isNull()) {
        picture = icon.pixmap(key.iconSize(), key.devicePixelRatio(),
                              enabled ? QIcon::Normal : QIcon::Disabled);
    }
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    const int pictureRoom =
        picture.isNull() ? 0 : pictureSize.width() + (text.isEmpty() ? 0 : kGap);
    const QStaticText* caption =
        text.isEmpty() ? nullptr : &Caption(text, key.font(), room.width() - pictureRoom);
    const QSizeF captionSize = caption ? caption->size() : QSizeF();
    // The picture and the caption side by side, centred together.
    const qreal left = room.left() + (room.width() - pictureRoom - captionSize.width()) / 2;
    if (!picture.isNull()) {
        painter.drawPixmap(QPointF(left, room.top() + (room.height() - pictureSize.height()) / 2),
                           picture);
    }
    if (caption) {
        const QPointF at(left + pictureRoom,
                         room.top() + (room.height() - captionSize.height()) / 2);
        painter.setFont(shown_);
        // A disabled caption is engraved: a lit copy below right of a shaded one, legible but
        // plainly not to be pressed.
        if (!enabled) {
            painter.setPen(kLit);
            painter.drawStaticText(at + QPointF(1, 1), *caption);
        }
        painter.setPen(enabled ? palette.color(QPalette::ButtonText) : kShade);
        painter.drawStaticText(at, *caption);
    }
    if (key.hasFocus() && key.window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette.color(QPalette::ButtonText), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(room.adjusted(0, 0, -1, -1));
    }
}

}  // namespace kelvo::qt
