#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Export.h"

// Lengths of the painted keypad, in logical pixels of the item that shows it, its top left
// corner at 0, 0. A rectangle covers whole pixels from its left to its right column and from its
// top to its bottom row, both included, and behaves as the toolkits' integer rectangles do, empty
// and reversed ones included: a host converts them one to one.
namespace kelvo::painted {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct PointF {
    double x = 0;
    double y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct SizeF {
    double width = 0;
    double height = 0;
};

// A size scaled down, its sides in proportion, until it fits into the room; one that fits
// already stays as it is.
KELVO_EXPORT SizeF ScaledDownInto(SizeF size, SizeF room);

class Rect {
  public:
    constexpr Rect() = default;
    constexpr Rect(int left, int top, int width, int height)
        : left_(left), top_(top), right_(left + width - 1), bottom_(top + height - 1) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
    // From the left column to the right one and from the top row to the bottom one, as given.
    static constexpr Rect FromEdges(int left, int top, int right, int bottom) {
        Rect r;
        r.left_ = left;
        r.top_ = top;
        r.right_ = right;
        r.bottom_ = bottom;
        return r;
    }
    // From one corner pixel to the other, whichever way round they come.
    static Rect Spanning(Point a, Point b) {
        return FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                         std::max(a.y, b.y));
    }

    constexpr int Left() const { return left_; }
    constexpr int Top() const { return top_; }
    constexpr int Right() const { return right_; }
    constexpr int Bottom() const { return bottom_; }
    constexpr int Width() const { return right_ - left_ + 1; }
    constexpr int Height() const { return bottom_ - top_ + 1; }
    constexpr Point TopLeft() const { return {left_, top_}; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    Point Center() const;

    // Nothing to show: no column or no row.
    constexpr bool IsEmpty() const { return left_ > right_ || top_ > bottom_; }
    // Neither wide nor high: what a default rectangle is.
    constexpr bool IsNull() const { return right_ == left_ - 1 && bottom_ == top_ - 1; }
    bool Contains(Point p) const;
    bool Contains(const Rect& r) const;
    bool Intersects(const Rect& r) const;
    // The smallest rectangle that holds both; a null one adds nothing.
    Rect United(const Rect& r) const;
    Rect Adjusted(int left, int top, int right, int bottom) const {
        Rect r = *this;
        r.left_ += left;
        r.top_ += top;
        r.right_ += right;
        r.bottom_ += bottom;
        return r;
    }
    Rect Translated(int dx, int dy) const { return Adjusted(dx, dy, dx, dy); }
    void SetLeft(int left) { left_ = left; }
    void SetRight(int right) { right_ = right; }

    bool operator==(const Rect&) const = default;

  private:
    int left_ = 0;
    int top_ = 0;
    int right_ = -1;
    int bottom_ = -1;
};

// A rectangle of fractional pixels, from its left edge to its right edge: a text's room.
struct RectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static RectF Of(const Rect& r) {
        return {static_cast<double>(r.Left()), static_cast<double>(r.Top()),
                static_cast<double>(r.Width()), static_cast<double>(r.Height())};
    }
    double Right() const { return left + width; }
    void SetLeft(double x) {
        const double moved = x - left;
        left += moved;
        width -= moved;
    }
    void SetRight(double x) { width = x - left; }
    RectF Adjusted(double dLeft, double dTop, double dRight, double dBottom) const {
        return {left + dLeft, top + dTop, width + dRight - dLeft, height + dBottom - dTop};
    }
    // What both cover; nothing (all 0) where they do not overlap.
    RectF Intersected(const RectF& r) const;
};

}  // namespace kelvo::painted
