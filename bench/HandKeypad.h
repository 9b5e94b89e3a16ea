#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <array>

namespace kelvo::bench {

// The rectangle in pixels of a child of the keypad's design ("Taste", 7; "TasteDel", -1) as the
// keypad scales it at 1024.
QRect At1024(const char* name, int index = -1);

// What a host developer would build by hand for the same job: the keypad's 17 keys as
// QPushButtons and its display and warning as QLabels, placed as the keypad places its children
// at 1024. A digit appends to the display.
class HandKeypad : public QWidget {
  public:
    explicit HandKeypad(QWidget* parent = nullptr);

    QPushButton& Digit(int digit) const { return *digits_.at(static_cast<size_t>(digit)); }
    QLabel& Display() const { return *display_; }

  private:
    std::array<QPushButton*, 10> digits_{};
    QLabel* display_ = nullptr;
};

}  // namespace kelvo::bench
