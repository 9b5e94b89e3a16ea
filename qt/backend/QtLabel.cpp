#include "backend/QtLabel.h"

#include "backend/QtColours.h"

namespace kelvo::qt {

namespace {

Qt::Alignment Across(Alignment a) {
    switch (a) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

QtLabel::QtLabel(QWidget& window, const ChildDesign& design, TwipsPerPixel twips)
    : QtControl(new FittingLabel(&window), design, twips),
      fore_(design.hasForeColour ? design.foreColour
                                 : ToColour(widget()->palette().windowText().color())),
      back_(design.backColour) {
    FittingLabel& l = *widget();
    l.setAlignment(Across(design.alignment) | Qt::AlignVCenter);
    l.setAutoFillBackground(true);
    if (design.border) {
        l.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    Colourise(QPalette::WindowText, fore_);
    Colourise(QPalette::Window, back_);
    l.setText(CaptionText(design.caption, design.font));
}

void QtLabel::SetCaption(const std::string& caption) {
    const QString text = CaptionText(caption, font());
    if (widget() && widget()->text() != text) {
        widget()->setText(text);
    }
}

void QtLabel::SetForeColor(Colour colour) {
    if (colour != fore_) {
        fore_ = colour;
        Colourise(QPalette::WindowText, colour);
    }
}

void QtLabel::SetBackColor(Colour colour) {
    if (colour != back_) {
        back_ = colour;
        Colourise(QPalette::Window, colour);
    }
}

void QtLabel::Colourise(QPalette::ColorRole role, Colour colour) {
    if (!widget()) {
        return;
    }
    QPalette palette = widget()->palette();
    palette.setColor(role, ToQColor(colour));
    widget()->setPalette(palette);
}

}  // namespace kelvo::qt
