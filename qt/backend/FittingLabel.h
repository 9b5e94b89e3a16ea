#pragma once

#include <QLabel>

namespace kelvo::qt {

// A label that never cuts its caption: a caption wider than the label is drawn in a smaller size
// of its font. The shown face is wider than the design's, and a cut "> max" or a value missing
// its first digits would mislead the operator. Captions are plain text: "< min" is a limit mark,
// not markup.
class FittingLabel : public QLabel {
  public:
    explicit FittingLabel(QWidget* parent) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelvo::qt
