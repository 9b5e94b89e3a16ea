#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <atomic>
#include <string>

#include "painted/QtCanvas.h"

// The Qt canvas keeps what it draws as kept (a key's face, a label) per look, and copies it from
// then on: the copy must be the very pixels drawing gives, wherever it stands.
namespace kelvo::test {
namespace {

// A look no other test has used: the store is the process's.
std::string NeuerBlick() {
    static std::atomic<int> n{0};
    return "QtLeinwandTest " + std::to_string(++n);
}

// A face of a fill, a bevel line and a caption at a fractional place inside the box.
void Male(painted::Canvas& canvas, const painted::Rect& box) {
    canvas.Fill(box, 0x00C0C0C0);
    canvas.Line({box.Left(), box.Top()}, {box.Right(), box.Top()}, 0x00FFFFFF);
    const auto text = canvas.LayOut("7", {.points = 14, .weight = 700});
    canvas.Text(*text, {box.Left() + 10.5, box.Top() + 4.25}, 0x00000000);
}

QImage Leer(QImage::Format format, qreal scale = 1) {
    QImage bild(static_cast<int>(200 * scale), static_cast<int>(100 * scale), format);
    bild.setDevicePixelRatio(scale);
    bild.fill(Qt::white);
    return bild;
}

struct Fall {
    QImage::Format format;
    qreal scale;
};

TEST(QtLeinwand, EinBehaltenesGesichtIstPixelgleichWoImmerEsSteht) {
    for (const Fall f :
         {Fall{QImage::Format_ARGB32_Premultiplied, 1}, Fall{QImage::Format_RGB32, 1},
          Fall{QImage::Format_ARGB32_Premultiplied, 2}}) {
        SCOPED_TRACE(static_cast<int>(f.format) * 10 + static_cast<int>(f.scale));
        const std::string blick = NeuerBlick();
        QImage gemalt = Leer(f.format, f.scale);
        QImage kopiert = Leer(f.format, f.scale);
        int malt = 0;
        const auto kept = [&](QImage& bild, const painted::Rect& box) {
            QPainter painter(&bild);
            qt::QtCanvas canvas(painter);
            canvas.Kept(blick, nullptr, box, [&](painted::Canvas& c) {
                ++malt;
                Male(c, box);
            });
        };
        const painted::Rect erst(3, 5, 40, 30);
        const painted::Rect dann(120, 61, 40, 30);
        kept(kopiert, erst);
        kept(kopiert, dann);
        EXPECT_EQ(malt, 1);
        {
            QPainter painter(&gemalt);
            qt::QtCanvas canvas(painter);
            Male(canvas, erst);
            Male(canvas, dann);
        }
        EXPECT_EQ(kopiert, gemalt);
        // Another look, or the same on a box of another size, is drawn afresh.
        kept(kopiert, painted::Rect(3, 5, 41, 30));
        EXPECT_EQ(malt, 2);
    }
}

// Where a copy could not give the same pixels (a recording, a painter that scales or stands at a
// fraction of a pixel) the face is drawn each time.
TEST(QtLeinwand, WoEineKopieNichtGleichWaereWirdGemalt) {
    const std::string blick = NeuerBlick();
    int malt = 0;
    const auto male = [&](QPainter& painter) {
        qt::QtCanvas canvas(painter);
        canvas.Kept(blick, nullptr, painted::Rect(3, 5, 40, 30), [&](painted::Canvas& c) {
            ++malt;
            Male(c, painted::Rect(3, 5, 40, 30));
        });
    };
    QPicture aufnahme;
    {
        QPainter painter(&aufnahme);
        male(painter);
        male(painter);
    }
    EXPECT_EQ(malt, 2);
    QImage bild = Leer(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&bild);
        painter.translate(0.5, 0);
        male(painter);
        painter.resetTransform();
        painter.scale(1.5, 1.5);
        male(painter);
    }
    EXPECT_EQ(malt, 4);
}

}  // namespace
}  // namespace kelvo::test
