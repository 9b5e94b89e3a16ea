#pragma once

#include <QString>

#include "backend/FitText.h"
#include "backend/PaintedItem.h"

namespace kelvo::qt {

// A label: a caption on its back colour, in a sunken border where the design gives one. It never
// cuts its caption: one wider than its room is drawn in a smaller size of its font. Captions are
// plain text: "< min" is a limit mark, not markup.
class PaintedLabel : public PaintedControl<Label> {
  public:
    PaintedLabel(PaintedBackend& backend, const ChildDesign& design);

    void SetCaption(const std::string& caption) override;
    Colour ForeColor() const override { return fore_; }
    void SetForeColor(Colour colour) override;
    Colour BackColor() const override { return back_; }
    void SetBackColor(Colour colour) override;

    void Paint(QPainter& painter, const QRect& room) const override;

    const QString& Text() const { return text_; }

  private:
    // A blank's width in the shown font, measured again only when the font changed.
    qreal Blank() const;

    QString text_;
    Colour fore_;
    Colour back_;
    Qt::Alignment alignment_;
    bool border_;
    mutable FittedCaption caption_;
    mutable QFont blankFont_;
    mutable qreal blank_ = -1;
};

}  // namespace kelvo::qt
