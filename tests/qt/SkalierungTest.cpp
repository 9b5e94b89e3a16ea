#include <QDir>
#include <QImage>
#include <QtGlobal>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// This program runs at a scale factor of 2, set before Qt starts.
const bool kSkaliert = qputenv("QT_SCALE_FACTOR", "2");

using Skalierung = QtPrueffeld;

constexpr QRgb kWeiss = 0xFFFFFFFF;
constexpr QRgb kSchatten = 0xFF808080;

// The frame is two logical pixels wide on each side, white at the top and left, grey at the
// bottom and right: four device pixels at a factor of 2, with nothing between them broken up.
TEST_F(Skalierung, DerRahmenIstZweiLogischePixelBreitWeissUndGrau) {
    ASSERT_TRUE(kSkaliert);
    Erzeuge(1024);
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    const QImage bild = maske->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.devicePixelRatio(), 2);
    ASSERT_EQ(bild.size(), QSize(440, 932));

    const int r = bild.width() - 1;
    const int u = bild.height() - 1;
    const int mitteX = bild.width() / 2;
    const int mitteY = bild.height() / 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bild.pixel(mitteX, i), kWeiss) << "top row " << i;
        EXPECT_EQ(bild.pixel(i, mitteY), kWeiss) << "left column " << i;
        EXPECT_EQ(bild.pixel(mitteX, u - i), kSchatten) << "bottom row " << i;
        EXPECT_EQ(bild.pixel(r - i, mitteY), kSchatten) << "right column " << i;
    }
    EXPECT_NE(bild.pixel(mitteX, 4), kWeiss);
    EXPECT_NE(bild.pixel(r - 4, mitteY), kSchatten);

    const QByteArray ziel = qgetenv("KELVO_SCREENSHOTS");
    const QString ablage =
        ziel.isEmpty() ? QStringLiteral(KELVO_SCREENSHOT_DIR) : QString::fromLocal8Bit(ziel);
    QDir().mkpath(ablage);
    EXPECT_TRUE(bild.save(ablage + "/keypad-1024-scale2-untouched.png"));
}

}  // namespace
}  // namespace kelvo::test
