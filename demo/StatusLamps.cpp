#include "StatusLamps.h"

#include <QPainter>
#include <array>

namespace kelvo::demo {

namespace {

struct Lamp {
    const char* name;
    const char* state;
    bool lit;
};

constexpr std::array<Lamp, 5> kLamps = {{
    {"Spindle", "running", true},
    {"Coolant", "on", true},
    {"Door", "closed", true},
    {"Lubrication", "ok", true},
    {"Feed hold", "off", false},
}};

}  // namespace

StatusLamps::StatusLamps(Scale scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StatusLamps::sizeHint() const {
    return {scale_.px(600), scale_.px(44)};
}

void StatusLamps::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = width() / static_cast<int>(kLamps.size());
    const int lamp = scale_.px(16);
    for (size_t i = 0; i < kLamps.size(); ++i) {
        const Lamp& l = kLamps[i];
        const int left = static_cast<int>(i) * cell + scale_.px(4);
        const QRect dot(left, (height() - lamp) / 2, lamp, lamp);
        painter.setPen(QPen(colour::kBorder, 1));
        painter.setBrush(l.lit ? QColor(0x43, 0xA0, 0x47) : QColor(0xA7, 0xB1, 0xBB));
        painter.drawEllipse(dot);
        const QRect text(dot.right() + scale_.px(8), 0, cell - lamp - scale_.px(14), height());
        painter.setPen(colour::kText);
        painter.setFont(scale_.font(13, QFont::DemiBold));
        painter.drawText(text.adjusted(0, 0, 0, -height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                         QString::fromLatin1(l.name));
        painter.setPen(colour::kDimText);
        painter.setFont(scale_.font(11));
        painter.drawText(text.adjusted(0, height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(l.state));
    }
}

}  // namespace kelvo::demo
