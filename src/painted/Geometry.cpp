/*
 * Answers containment, overlap and union for whole-pixel rectangles, and scaling and intersection
 * for fractional ones. The tests on two integer rectangles deal with null ones first, then turn
 * both into ordered spans through Of and Across, so reversed rectangles compare like ordinary
 * ones.
 */
#include "painted/Geometry.h"

namespace kelvo::painted {

namespace {

// A reversed rectangle spans the pixels between its edges, as a negative width counts them.
struct Span {
    int low;
    int high;
};

// A left of 5 and a width of -3 store a right of 1, which becomes columns 2 to 4. A width of 0 is
// kept as is, with low one above high.
Span Across(int first, int last) {
    return last - first + 1 < 0 ? Span{last + 1, first - 1} : Span{first, last};
}

// The columns and rows of two rectangles.
struct Spans {
    Span x1, y1, x2, y2;
};

Spans Of(const Rect& a, const Rect& b) {
    return {Across(a.Left(), a.Right()), Across(a.Top(), a.Bottom()), Across(b.Left(), b.Right()),
            Across(b.Top(), b.Bottom())};
}

}  // namespace

Point Rect::Center() const {
    // Summed in 64 bits, since two large int edges could overflow; the division rounds towards
    // zero, so edges 0 and 3 give 1.
    return {static_cast<int>((int64_t{left_} + right_) / 2),
            static_cast<int>((int64_t{top_} + bottom_) / 2)};
}

bool Rect::Contains(Point p) const {
    // Same reordering as Across; at zero width l stays above r, so no point matches.
    const int l = right_ < left_ - 1 ? right_ + 1 : left_;
    const int r = right_ < left_ - 1 ? left_ - 1 : right_;
    const int t = bottom_ < top_ - 1 ? bottom_ + 1 : top_;
    const int b = bottom_ < top_ - 1 ? top_ - 1 : bottom_;
    return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
}

bool Rect::Contains(const Rect& o) const {
    if (IsNull() || o.IsNull()) {
        return false;
    }
    const auto [x1, y1, x2, y2] = Of(*this, o);
    return x2.low >= x1.low && x2.high <= x1.high && y2.low >= y1.low && y2.high <= y1.high;
}

bool Rect::Intersects(const Rect& o) const {
    if (IsNull() || o.IsNull()) {
        return false;
    }
    const auto [x1, y1, x2, y2] = Of(*this, o);
    return x1.low <= x2.high && x2.low <= x1.high && y1.low <= y2.high && y2.low <= y1.high;
}

Rect Rect::United(const Rect& o) const {
    if (IsNull()) {
        return o;
    }
    if (o.IsNull()) {
        return *this;
    }
    const auto [x1, y1, x2, y2] = Of(*this, o);
    return FromEdges(std::min(x1.low, x2.low), std::min(y1.low, y2.low), std::max(x1.high, x2.high),
                     std::max(y1.high, y2.high));
}

SizeF ScaledDownInto(SizeF size, SizeF room) {
    if (size.width <= 0 || size.height <= 0) {
        return size;
    }
    // The tighter side decides and 1.0 forbids enlarging: 200 by 100 into 50 by 50 takes 0.25 and
    // gives 50 by 25. Negative room counts as 0.
    const double factor = std::min(
        {1.0, std::max(room.width, 0.0) / size.width, std::max(room.height, 0.0) / size.height});
    return {size.width * factor, size.height * factor};
}

RectF RectF::Intersected(const RectF& r) const {
    const double l1 = width < 0 ? left + width : left;
    const double r1 = width < 0 ? left : left + width;
    const double l2 = r.width < 0 ? r.left + r.width : r.left;
    const double r2 = r.width < 0 ? r.left : r.left + r.width;
    const double t1 = height < 0 ? top + height : top;
    const double b1 = height < 0 ? top : top + height;
    const double t2 = r.height < 0 ? r.top + r.height : r.top;
    const double b2 = r.height < 0 ? r.top : r.top + r.height;
    // Edges here are positions, not included pixels, so rectangles that merely touch share
    // nothing.
    if (l1 == r1 || l2 == r2 || t1 == b1 || t2 == b2 || l1 >= r2 || l2 >= r1 || t1 >= b2 ||
        t2 >= b1) {
        return {};
    }
    const double x = std::max(l1, l2);
    const double y = std::max(t1, t2);
    return {x, y, std::min(r1, r2) - x, std::min(b1, b2) - y};
}

}  // namespace kelvo::painted
