#include <gtest/gtest.h>

#include <QRect>
#include <QRectF>
#include <algorithm>
#include <vector>

#include "painted/Geometry.h"
#include "painted/QtGeometry.h"

// The painted keypad's rectangles answer as Qt's do, for every small rectangle, the empty,
// reversed and null ones included: a Qt host passes them one to one.
namespace kelvo::test {
namespace {

std::vector<QRect> Kleine() {
    std::vector<QRect> alle;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int w = -2; w <= 2; ++w) {
                for (int h = -2; h <= 2; ++h) {
                    alle.emplace_back(x, y, w, h);
                }
            }
        }
    }
    return alle;
}

TEST(Rechteck, EinzelnWieQRect) {
    for (const QRect& q : Kleine()) {
        const painted::Rect r = qt::FromQRect(q);
        ASSERT_EQ(qt::ToQRect(r), q);
        EXPECT_EQ(r.Width(), q.width());
        EXPECT_EQ(r.Height(), q.height());
        EXPECT_EQ(r.IsEmpty(), q.isEmpty()) << q.x() << "," << q.y() << " " << q.width();
        EXPECT_EQ(r.IsNull(), q.isNull());
        EXPECT_EQ(qt::ToQPoint(r.Center()), q.center());
        EXPECT_EQ(qt::ToQRect(r.Adjusted(1, -1, 2, 0)), q.adjusted(1, -1, 2, 0));
        for (int px = -3; px <= 3; ++px) {
            for (int py = -3; py <= 3; ++py) {
                EXPECT_EQ(r.Contains({px, py}), q.contains(QPoint(px, py)));
            }
        }
    }
}

TEST(Rechteck, PaarweiseWieQRect) {
    const std::vector<QRect> alle = Kleine();
    for (const QRect& a : alle) {
        const painted::Rect ra = qt::FromQRect(a);
        for (const QRect& b : alle) {
            const painted::Rect rb = qt::FromQRect(b);
            ASSERT_EQ(ra.Intersects(rb), a.intersects(b));
            ASSERT_EQ(ra.Contains(rb), a.contains(b));
            ASSERT_EQ(qt::ToQRect(ra.United(rb)), a.united(b));
        }
    }
}

// Both corners belong to the rectangle, whichever way round they come.
TEST(Rechteck, ZwischenZweiEckenMitBeiden) {
    for (int ax = -2; ax <= 2; ++ax) {
        for (int bx = -2; bx <= 2; ++bx) {
            for (int by = -2; by <= 2; ++by) {
                const QPoint a(ax, 1);
                const QPoint b(bx, by);
                const QRect beide(QPoint(std::min(ax, bx), std::min(1, by)),
                                  QPoint(std::max(ax, bx), std::max(1, by)));
                EXPECT_EQ(
                    qt::ToQRect(painted::Rect::Spanning(qt::FromQPoint(a), qt::FromQPoint(b))),
                    beide);
            }
        }
    }
}

TEST(Rechteck, GebrochenWieQRectF) {
    const std::vector<double> werte = {-1.5, -1, 0, 0.25, 1, 2.5};
    std::vector<QRectF> alle;
    for (double x : werte) {
        for (double w : werte) {
            for (double h : {-1.0, 0.0, 2.0}) {
                alle.emplace_back(x, x / 2, w, h);
            }
        }
    }
    for (const QRectF& a : alle) {
        const painted::RectF ra{a.x(), a.y(), a.width(), a.height()};
        for (const QRectF& b : alle) {
            const painted::RectF rb{b.x(), b.y(), b.width(), b.height()};
            const painted::RectF r = ra.Intersected(rb);
            const QRectF q = a.intersected(b);
            ASSERT_EQ(QRectF(r.left, r.top, r.width, r.height), q);
        }
        painted::RectF r = ra.Adjusted(0.5, 1, -1.5, -1);
        QRectF q = a.adjusted(0.5, 1, -1.5, -1);
        r.SetLeft(r.left + 0.75);
        q.setLeft(q.left() + 0.75);
        r.SetRight(r.Right() - 0.25);
        q.setRight(q.right() - 0.25);
        EXPECT_EQ(QRectF(r.left, r.top, r.width, r.height), q);
    }
}

}  // namespace
}  // namespace kelvo::test
