#include "WebCanvas.h"

#include <cstdio>

namespace kelvo::web {

namespace {

std::string CssColour(Colour colour) {
    // 0x00BBGGRR as the keypad keeps it.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

class WebText : public painted::TextLayout {
  public:
    WebText(std::string text, painted::TextFont font, painted::SizeF extent)
        : text_(std::move(text)), font_(font), extent_(extent) {}
    painted::SizeF Extent() const override { return extent_; }
    const std::string& TextOf() const { return text_; }
    const painted::TextFont& Font() const { return font_; }

  private:
    std::string text_;
    painted::TextFont font_;
    painted::SizeF extent_;
};

}  // namespace

void WebCanvas::Fill(const painted::Rect& box, Colour colour) {
    if (box.IsEmpty()) {
        return;
    }
    zeichner_.call<void>("fill", box.Left(), box.Top(), box.Width(), box.Height(),
                         CssColour(colour));
}

void WebCanvas::Line(painted::Point a, painted::Point b, Colour colour) {
    zeichner_.call<void>("line", a.x, a.y, b.x, b.y, CssColour(colour));
}

std::unique_ptr<painted::TextLayout> WebCanvas::LayOut(const std::string& text,
                                                       const painted::TextFont& font) {
    const emscripten::val box =
        zeichner_.call<emscripten::val>("measure", text, font.points, font.weight);
    return std::make_unique<WebText>(
        text, font, painted::SizeF{box["width"].as<double>(), box["height"].as<double>()});
}

double WebCanvas::Advance(const std::string& text, const painted::TextFont& font) {
    return zeichner_.call<double>("advance", text, font.points, font.weight);
}

void WebCanvas::Text(const painted::TextLayout& text, painted::PointF at, Colour colour) {
    const auto& laid = static_cast<const WebText&>(text);
    zeichner_.call<void>("text", laid.TextOf(), laid.Font().points, laid.Font().weight, at.x, at.y,
                         CssColour(colour));
}

std::optional<painted::SizeF> WebCanvas::PictureSize(const Picture& picture, bool greyed) {
    const auto* web = dynamic_cast<const WebPicture*>(&picture);
    if (web == nullptr) {
        return std::nullopt;
    }
    const emscripten::val size =
        zeichner_.call<emscripten::val>("pictureSize", web->Number(), greyed);
    if (size.isNull() || size.isUndefined()) {
        return std::nullopt;
    }
    return painted::SizeF{size["width"].as<double>(), size["height"].as<double>()};
}

void WebCanvas::DrawPicture(const Picture& picture, bool greyed, const painted::RectF& box,
                            const painted::Rect& clip) {
    const auto* web = dynamic_cast<const WebPicture*>(&picture);
    if (web == nullptr) {
        return;
    }
    emscripten::val cut = emscripten::val::object();
    cut.set("x", clip.Left());
    cut.set("y", clip.Top());
    cut.set("width", clip.Width());
    cut.set("height", clip.Height());
    zeichner_.call<void>("picture", web->Number(), greyed, box.left, box.top, box.width, box.height,
                         cut);
}

}  // namespace kelvo::web
