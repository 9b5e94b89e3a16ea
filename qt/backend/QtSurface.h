#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "backend/QtControl.h"
#include "platform/Design.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

// The control's own surface is its window. What is drawn on it goes into a kept image, which the
// window paints; it stays until the next clear.
class QtSurface : public Surface {
  public:
    QtSurface(QWidget& window, const SurfaceDesign& design, TwipsPerPixel twips);

    float Width() const override;
    void SetWidth(float twips) override;
    float Height() const override;
    void SetHeight(float twips) override;
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void FillBox(float x1, float y1, float x2, float y2, Colour colour) override;
    void SetHandlers(SurfaceHandlers handlers) override { handlers_ = std::move(handlers); }

    // The size the keypad gave itself, in pixels.
    QSize Size() const { return size_; }
    // Called by the window from its own events. Paints every pixel of the exposed rectangle.
    void Paint(QPainter& painter, const QRect& exposed) const;
    void Shown() const;
    void Hidden() const;
    void Resized() const;
    void Clicked() const;

  private:
    void Resize(QSize size);
    // The kept image, grown to the keypad's size with the back colour where nothing was drawn yet.
    QImage& Image();
    QPoint At(float x, float y) const;

    QPointer<QWidget> window_;
    TwipsPerPixel twips_;
    QColor back_;
    QSize size_;
    QImage image_;
    SurfaceHandlers handlers_;
};

}  // namespace kelvo::qt
