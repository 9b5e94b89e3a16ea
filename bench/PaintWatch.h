#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

namespace kelvo::bench {

// Counts the paint events of a widget and of every widget under it, per object name: which
// widgets a change repainted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget& root);

    int Paints() const { return total_; }
    // "Ausgabe 1, Taste7 2, (window) 2": the widgets painted since the reset, by name.
    std::string Painted() const;
    void Reset();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int total_ = 0;
    std::map<QString, int> byName_;
};

}  // namespace kelvo::bench
