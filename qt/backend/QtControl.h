#pragma once

#include <QPointer>
#include <QWidget>

#include "backend/QtFonts.h"
#include "platform/Design.h"
#include "platform/Failure.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

// The Control members of an interface on a Qt widget. The widget belongs to its parent window;
// once the window is gone, reads give 0 and writes are dropped.
template <class Interface, class Widget>
class QtControl : public Interface {
  public:
    QtControl(Widget* widget, const ChildDesign& design, TwipsPerPixel twips)
        : widget_(widget), twips_(twips), hasFont_(design.hasFont), font_(design.font) {
        widget->setObjectName(QString::fromStdString(
            design.index >= 0 ? design.name + std::to_string(design.index) : design.name));
        widget->setGeometry(ToPixels(design.left, twips.x), ToPixels(design.top, twips.y),
                            ToPixels(design.width, twips.x), ToPixels(design.height, twips.y));
        if (hasFont_) {
            widget->setFont(DesignFont(font_, font_.size));
        }
        widget->setVisible(design.visible);
        // Children come in the design's order, which runs from front to back.
        widget->lower();
    }

    float Left() const override { return widget_ ? ToTwips(widget_->x(), twips_.x) : 0; }
    void SetLeft(float twips) override { Place(ToPixels(twips, twips_.x), &QRect::moveLeft); }
    float Top() const override { return widget_ ? ToTwips(widget_->y(), twips_.y) : 0; }
    void SetTop(float twips) override { Place(ToPixels(twips, twips_.y), &QRect::moveTop); }
    float Width() const override { return widget_ ? ToTwips(widget_->width(), twips_.x) : 0; }
    void SetWidth(float twips) override { Place(ToPixels(twips, twips_.x), &QRect::setWidth); }
    float Height() const override { return widget_ ? ToTwips(widget_->height(), twips_.y) : 0; }
    void SetHeight(float twips) override { Place(ToPixels(twips, twips_.y), &QRect::setHeight); }

    // The control's own flag, whether or not its window is shown.
    bool Visible() const override { return widget_ && !widget_->isHidden(); }
    void SetVisible(bool visible) override {
        if (widget_ && widget_->isHidden() == visible) {
            widget_->setVisible(visible);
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
        if (widget_) {
            widget_->setFont(DesignFont(font_, points));
        }
    }

  protected:
    Widget* widget() const { return widget_.data(); }
    const Font& font() const { return font_; }

  private:
    void Place(int pixels, void (QRect::*change)(int)) {
        if (!widget_) {
            return;
        }
        QRect g = widget_->geometry();
        (g.*change)(pixels);
        if (g != widget_->geometry()) {
            widget_->setGeometry(g);
        }
    }

    QPointer<Widget> widget_;
    TwipsPerPixel twips_;
    bool hasFont_;
    Font font_;
};

}  // namespace kelvo::qt
