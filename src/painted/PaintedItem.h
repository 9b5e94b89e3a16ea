#pragma once

#include <string>

#include "painted/Canvas.h"
#include "painted/Fonts.h"
#include "painted/Geometry.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Failure.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

namespace kelvo::painted {

class PaintedBackend;

// A child of the painted keypad: a key, a label or a picture box. It holds its properties as the
// keypad sets them, its place in twips among them, and is shown at that place scaled to logical
// pixels and rounded once. A change that shows asks for its place to be painted again.
class KELVO_EXPORT PaintedItem {
  public:
    virtual ~PaintedItem() = default;
    PaintedItem(const PaintedItem&) = delete;
    PaintedItem& operator=(const PaintedItem&) = delete;

    // "Taste7", "TasteOk", "Ausgabe": the design name with its index.
    const std::string& Name() const { return name_; }
    // Where it is shown, in logical pixels of the keypad.
    const Rect& Place() const { return place_; }
    bool Shown() const { return visible_; }
    // The font its caption is shown in before it is fitted; 0 points for none.
    const TextFont& ShownFont() const { return shownFont_; }
    // Paints every pixel of its place; `room` is the part no item in front of it covers
    // sideways, where a caption must stand to be read whole.
    virtual void Paint(Canvas& canvas, const Rect& room) const = 0;

    // Where it stands among the keypad's items, counted from the front.
    int Index() const { return index_; }
    // The keypad shows: a move made while it was hidden or being built is told now, once, however
    // many properties it took; true if there was one, which the keypad then paints.
    bool Settle() const;

  protected:
    PaintedItem(PaintedBackend& backend, const ChildDesign& design);

    // Asks for the place to be painted again.
    void Repaint() const;
    // The same, after the place or the visibility changed from `before`; while the keypad is
    // not shown, kept for Settle.
    void Moved(const Rect& before) const;
    Rect Computed() const;

    PaintedBackend& backend_;
    std::string name_;
    float left_, top_, width_, height_;
    bool visible_;
    bool hasFont_;
    Font font_;
    TextFont shownFont_;
    Rect place_;

  private:
    friend class PaintedBackend;
    int index_ = -1;
    // A move not yet painted nor told: from where, and whether there is one.
    mutable Rect settleFrom_;
    mutable bool unsettled_ = false;
};

// The Control members of an interface on a painted item. A write that changes nothing is skipped.
template <class Interface>
class KELVO_EXPORT PaintedControl : public Interface, public PaintedItem {
  public:
    PaintedControl(PaintedBackend& backend, const ChildDesign& design)
        : PaintedItem(backend, design) {}

    float Left() const override { return left_; }
    void SetLeft(float twips) override { Relocate(left_, twips); }
    float Top() const override { return top_; }
    void SetTop(float twips) override { Relocate(top_, twips); }
    float Width() const override { return width_; }
    void SetWidth(float twips) override { Relocate(width_, twips); }
    float Height() const override { return height_; }
    void SetHeight(float twips) override { Relocate(height_, twips); }

    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override {
        if (visible != visible_) {
            visible_ = visible;
            Moved(place_);
        }
    }

    float FontSize() const override {
        if (!hasFont_) {
            throw Failure(failure::kNoSuchMember);
        }
        return font_.size;
    }
    void SetFontSize(float points) override {
        if (!hasFont_) {
            throw Failure(failure::kNoSuchMember);
        }
        if (points == font_.size) {
            return;
        }
        font_.size = points;
        shownFont_ = painted::ShownFont(font_, points);
        Repaint();
    }

  private:
    void Relocate(float& slot, float twips) {
        if (twips == slot) {
            return;
        }
        slot = twips;
        const Rect before = place_;
        place_ = Computed();
        if (place_ != before) {
            Moved(before);
        }
    }
};

}  // namespace kelvo::painted
