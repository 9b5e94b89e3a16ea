/*
 * Records what the painted keypad draws and what it asks of its host, so that tests can check both
 * without a screen. Each fill, line, text or picture appends one entry to a public list in drawing
 * order. A text passes through two calls: LayOut makes the layout with its text and point size,
 * and Text reads them back from it when drawing. The host likewise stores rectangles, size,
 * messages and changes in public fields, which tests clear before a step and inspect after it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/HeadlessPlatform.h"
#include "headless/HeadlessTimer.h"
#include "painted/Canvas.h"
#include "painted/Host.h"

// A canvas and a host of the test's own, with no toolkit: what the painted keypad asks of a
// front end, recorded.
namespace kelvo::test {

// Every glyph is as wide as the font has points, and a line as high as 1.5 times that.
class MerkendeLeinwand : public painted::Canvas {
  public:
    // A kind leaves the fields it has no use for empty or zero: a fill has no `at`, and a text has
    // no `box`.
    struct Befehl {
        std::string art;  // "fill", "line", "text", "picture"
        painted::Rect box;
        painted::PointF at;
        std::string text;
        double points = 0;
        Colour colour = 0;
    };

    void Fill(const painted::Rect& box, Colour colour) override {
        befehle.push_back({.art = "fill", .box = box, .at = {}, .text = {}, .colour = colour});
    }
    void Line(painted::Point a, painted::Point b, Colour colour) override {
        befehle.push_back({.art = "line",
                           .box = painted::Rect::Spanning(a, b),
                           .at = {},
                           .text = {},
                           .colour = colour});
    }
    std::unique_ptr<painted::TextLayout> LayOut(const std::string& text,
                                                const painted::TextFont& font) override {
        // Lets a test tell a repaint that reuses its layouts from one that lays the text out
        // again.
        ++gesetzt;
        return std::make_unique<Gesetzt>(text, font.points);
    }
    double Advance(const std::string& text, const painted::TextFont& font) override {
        // Counts bytes, so a character of several bytes is several times as wide. "78" at 10
        // points advances 20.
        return static_cast<double>(text.size()) * font.points;
    }
    void Text(const painted::TextLayout& text, painted::PointF at, Colour colour) override {
        // The cast is unchecked: the layout must come from this class's LayOut.
        const auto& t = static_cast<const Gesetzt&>(text);
        befehle.push_back({.art = "text",
                           .box = {},
                           .at = at,
                           .text = t.text,
                           .points = t.points,
                           .colour = colour});
    }
    std::optional<painted::SizeF> PictureSize(const Picture&, bool) override {
        return painted::SizeF{10, 8};
    }
    void DrawPicture(const Picture&, bool, const painted::RectF& box,
                     const painted::Rect& clip) override {
        // `box` keeps the clip, while of the picture's own rectangle only the top left corner is
        // kept, in `at`.
        befehle.push_back(
            {.art = "picture", .box = clip, .at = {box.left, box.top}, .text = {}, .colour = 0});
    }

    // The texts drawn, in the order they were drawn.
    std::vector<const Befehl*> Texte(const std::string& text) const {
        // The pointers lead into `befehle`, so they hold only until the next drawing call or a
        // clear.
        std::vector<const Befehl*> found;
        for (const Befehl& b : befehle) {
            if (b.art == "text" && b.text == text) {
                found.push_back(&b);
            }
        }
        return found;
    }

    std::vector<Befehl> befehle;
    int gesetzt = 0;

  private:
    struct Gesetzt : painted::TextLayout {
        Gesetzt(std::string t, double p) : text(std::move(t)), points(p) {}
        painted::SizeF Extent() const override {
            return {static_cast<double>(text.size()) * points, points * 1.5};
        }
        std::string text;
        double points;
    };
};

class MerkenderHost : public painted::Host {
  public:
    explicit MerkenderHost(headless::HeadlessPlatform& plattform) : plattform_(plattform) {}

    // Nothing is painted in answer; a test that wants the picture calls Paint itself.
    void Update(const painted::Rect& rect) override { neu.push_back(rect); }
    void SetSize(painted::Size s) override { groesse = s; }
    painted::Size CurrentSize() const override { return groesse; }
    void ShowMessage(const std::string& text) override { meldungen.push_back(text); }
    void WantKeyboard(bool want) override { tastatur = want; }
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override {
        // The timer gets the same clock that it is registered with.
        auto timer = std::make_shared<headless::HeadlessTimer>(design, plattform_.Clock());
        plattform_.Clock().Register(timer);
        return timer;
    }
    void Changed(int item, painted::Change change) override {
        aenderungen.emplace_back(item, change);
    }

    std::vector<painted::Rect> neu;
    painted::Size groesse;
    std::vector<std::string> meldungen;
    bool tastatur = false;
    // Repeats are kept, so a test can count how often a change was told.
    std::vector<std::pair<int, painted::Change>> aenderungen;

  private:
    // Borrowed, so the platform must outlive the host.
    headless::HeadlessPlatform& plattform_;
};

}  // namespace kelvo::test
