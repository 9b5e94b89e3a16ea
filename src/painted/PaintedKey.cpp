#include "painted/PaintedKey.h"

#include "painted/PaintedBackend.h"

namespace kelvo::painted {

namespace {

// The keys whose face is a picture alone, by what they show when it cannot be shown.
std::string StandIn(const std::string& name) {
    if (name == "TasteOk") {
        return "OK";
    }
    return name == "ESC" ? "ESC" : "";
}

}  // namespace

PaintedKey::PaintedKey(PaintedBackend& backend, const ChildDesign& design)
    : PaintedControl(backend, design),
      enabled_(design.enabled),
      text_(CaptionText(design.caption, design.font)),
      standIn_(StandIn(Name())),
      face_(design.backColour) {}

void PaintedKey::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        // The face and bevel stay as they were: only the caption and picture grey or brighten.
        if (visible_) {
            backend_.Update(KeyFace::Inside(place_));
        }
        backend_.Tell(*this, Change::Enabled);
    }
}

void PaintedKey::SetCaption(const std::string& caption) {
    std::string text = CaptionText(caption, font_);
    if (text != text_) {
        text_ = std::move(text);
        Repaint();
        backend_.Tell(*this, Change::Name);
    }
}

void PaintedKey::SetPicture(PictureHandle picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
        Repaint();
    }
}

void PaintedKey::SetFocus() {
    backend_.Focus(*this);
}

void PaintedKey::SetDown(bool down) {
    if (down != down_) {
        down_ = down;
        Repaint();
        backend_.Tell(*this, Change::Pressed);
    }
}

void PaintedKey::Paint(Canvas& canvas, const Rect&) const {
    look_.Draw(canvas, {.place = place_,
                        .face = face_,
                        .down = down_,
                        .enabled = enabled_,
                        .text = &text_,
                        .font = &shownFont_,
                        .picture = picture_.get(),
                        .standIn = &standIn_});
}

}  // namespace kelvo::painted
