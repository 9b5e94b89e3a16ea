#include "painted/KeyFace.h"

#include <string>

#include "painted/Look.h"
#include "platform/FloatText.h"

namespace kelvo::painted {

namespace {

constexpr int kBevel = 2;
// Room kept between the bevel and a caption, so that the caption never touches the edge.
constexpr int kMargin = 2;
// How far the picture and caption move while the key is held down.
constexpr int kSink = 1;
constexpr int kGap = 4;

// Two lines of `upper` along the top and left edges and two of `lower` along the bottom and
// right ones, the outer one of the lower edges in `outer`.
void Bevel(Canvas& c, const Rect& r, Colour upper, Colour lower, Colour outer) {
    c.Fill(Rect(r.Left(), r.Top(), r.Width() - 1, kBevel), upper);
    c.Fill(Rect(r.Left(), r.Top(), kBevel, r.Height() - 1), upper);
    c.Fill(Rect(r.Left() + 1, r.Bottom() - 1, r.Width() - 1, 1), lower);
    c.Fill(Rect(r.Right() - 1, r.Top() + 1, 1, r.Height() - 1), lower);
    c.Fill(Rect(r.Left(), r.Bottom(), r.Width(), 1), outer);
    c.Fill(Rect(r.Right(), r.Top(), 1, r.Height()), outer);
}

// A length in logical pixels rounded to whole ones, as a picture's place on a key is.
int Whole(double length) {
    return length >= 0 ? static_cast<int>(length + 0.5) : static_cast<int>(length - 0.5);
}

// Everything the face depends on but its place and picture.
std::string LookOf(const KeyLook& look) {
    std::string name = std::to_string(look.place.Width()) + 'x' +
                       std::to_string(look.place.Height()) + ' ' + std::to_string(look.face) +
                       (look.down ? " down" : " up") + (look.enabled ? " on" : " off");
    if (look.text && look.font) {
        name += ' ' + number::GeneralText(look.font->points, 17) + ' ' +
                std::to_string(look.font->weight) + ' ' + *look.text;
    }
    if (look.standIn && !look.standIn->empty()) {
        name += " or " + *look.standIn;
    }
    return name;
}

}  // namespace

void KeyFace::Draw(Canvas& canvas, const KeyLook& look) {
    canvas.Kept(LookOf(look), look.picture, look.place,
                [this, &look](Canvas& c) { DrawFace(c, look); });
}

Rect KeyFace::Inside(const Rect& place) {
    return place.Adjusted(kBevel, kBevel, -kBevel, -kBevel);
}

void KeyFace::DrawFace(Canvas& canvas, const KeyLook& look) {
    const Rect& r = look.place;
    const bool down = look.down;
    const bool enabled = look.enabled;

    canvas.Fill(Inside(r), look.face);
    if (down) {
        Bevel(canvas, r, look::kShade, look::kLit, look::kLit);
    } else {
        Bevel(canvas, r, look::kLit, look::kShade, look::kDark);
    }

    Rect room =
        r.Adjusted(kBevel + kMargin, kBevel + kMargin, -kBevel - kMargin, -kBevel - kMargin);
    if (down) {
        room = room.Translated(kSink, kSink);
    }
    const std::optional<SizeF> natural =
        look.picture ? canvas.PictureSize(*look.picture, !enabled) : std::nullopt;
    // A key whose picture is missing still says what it is: OK and ESC must stay findable.
    const std::string* text = look.text;
    if (!natural && (!text || text->empty()) && look.standIn) {
        text = look.standIn;
    }
    const bool hasText = text && !text->empty() && look.font;
    const std::optional<SizeF> shown =
        natural
            ? std::optional<SizeF>(ScaledDownInto(*natural, {static_cast<double>(room.Width()),
                                                             static_cast<double>(room.Height())}))
            : std::nullopt;
    const Size pictureSize = shown ? Size{Whole(shown->width), Whole(shown->height)} : Size{};
    const int pictureRoom = shown ? pictureSize.width + (hasText ? kGap : 0) : 0;
    const TextLayout* caption =
        hasText ? &caption_.For(canvas, *text, *look.font, room.Width() - pictureRoom) : nullptr;
    // The picture and the caption side by side, centred together. A picture alone stands half a
    // pixel right of the middle, where the keys' pictures have always been drawn.
    const SizeF captionSize = caption ? caption->Extent() : SizeF{-1, -1};
    const double left = room.Left() + (room.Width() - pictureRoom - captionSize.width) / 2;
    if (shown) {
        const int top = room.Top() + (room.Height() - pictureSize.height) / 2;
        canvas.DrawPicture(*look.picture, !enabled,
                           {left, static_cast<double>(top), shown->width, shown->height}, r);
    }
    if (caption) {
        const PointF at{left + pictureRoom, room.Top() + (room.Height() - captionSize.height) / 2};
        // A disabled caption is engraved: a lit copy below right of a shaded one, legible but
        // plainly not to be pressed.
        if (!enabled) {
            canvas.Text(*caption, {at.x + 1, at.y + 1}, look::kLit);
        }
        canvas.Text(*caption, at, enabled ? look::kText : look::kShade);
    }
}

}  // namespace kelvo::painted
