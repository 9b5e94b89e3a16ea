#pragma once

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

// The look of the operator screen: sober industrial colours, sizes made for 1024 pixels across
// and scaled to the screen the demo runs at.
namespace kelvo::demo {

struct Scale {
    double factor = 1;

    static Scale ForWidth(int width) { return {width / 1024.0}; }

    int px(double pixels) const { return static_cast<int>(std::lround(pixels * factor)); }
    QFont font(double pixels, QFont::Weight weight = QFont::Normal) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(std::max(px(pixels), 8));
        f.setWeight(weight);
        return f;
    }
};

namespace colour {
inline const QColor kScreen(0xC9, 0xD0, 0xD7);
inline const QColor kHeader(0x23, 0x33, 0x45);
inline const QColor kHeaderText(0xF2, 0xF4, 0xF6);
inline const QColor kHeaderDim(0x9F, 0xB3, 0xC8);
inline const QColor kTitleStrip(0xE4, 0xE8, 0xEC);
inline const QColor kPanel(0xEE, 0xF1, 0xF4);
inline const QColor kPanelTitle(0x3B, 0x4F, 0x63);
inline const QColor kBorder(0x8A, 0x97, 0xA4);
inline const QColor kText(0x1B, 0x26, 0x31);
inline const QColor kDimText(0x5A, 0x6A, 0x7A);
inline const QColor kRunning(0x2E, 0x7D, 0x32);
inline const QColor kLocked(0xE0, 0x8E, 0x0B);
inline const QColor kSelection(0x15, 0x65, 0xC0);
}  // namespace colour

}  // namespace kelvo::demo
