#include "HandKeypad.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/Layout.h"

namespace kelvo::bench {

namespace {

// The screen of 1024 by 768 at 15 twips per pixel, as the keypad scales its design for it.
constexpr double kX = 0.8 / 15;
constexpr double kY = 0.75 / 15;

int Scaled(float twips, double factor) {
    return static_cast<int>(std::floor(twips * factor));
}

// The Windows symbol font's arrow of the delete key, in Unicode.
QString Caption(const ChildDesign& design) {
    return design.name == "TasteDel" ? QString::fromUtf8("\u2190")
                                     : QString::fromStdString(design.caption);
}

QRect Scaled(const ChildDesign& design) {
    return {Scaled(design.left, kX), Scaled(design.top, kY), Scaled(design.width, kX),
            Scaled(design.height, kY)};
}

}  // namespace

QRect At1024(const char* name, int index) {
    for (const ChildDesign& design : Entwurf()) {
        if (design.name == name && design.index == index) {
            return Scaled(design);
        }
    }
    throw std::invalid_argument(std::string("no child ") + name);
}

HandKeypad::HandKeypad(QWidget* parent) : QWidget(parent) {
    const SurfaceDesign surface = OberflaechenEntwurf();
    setFixedSize(Scaled(kBreite, kX), Scaled(surface.height, kY));
    for (const ChildDesign& design : Entwurf()) {
        QWidget* child = nullptr;
        if (design.kind == ChildKind::Button) {
            auto* button = new QPushButton(Caption(design), this);
            if (design.name == "Taste") {
                digits_.at(static_cast<size_t>(design.index)) = button;
                connect(button, &QPushButton::clicked, this, [this, d = design.index] {
                    display_->setText(display_->text() + QString::number(d));
                });
            }
            child = button;
        } else if (design.kind == ChildKind::Label) {
            auto* label = new QLabel(QString::fromStdString(design.caption), this);
            if (design.name == "Ausgabe") {
                display_ = label;
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            child = label;
        }
        if (!child) {
            continue;
        }
        child->setGeometry(Scaled(design));
        if (design.hasFont) {
            QFont font(QString::fromStdString(design.font.face));
            font.setPointSize(std::max(8, Scaled(design.font.size, 0.75)));
            font.setBold(design.font.weight >= 700);
            child->setFont(font);
        }
        // The design order runs from front to back.
        child->lower();
    }
}

}  // namespace kelvo::bench
