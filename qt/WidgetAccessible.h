#pragma once

#include <QAccessibleWidget>

class KelvoEingabemaskeQt;

// The widget as assistive technology sees it: a group whose children are the painted keypad's
// keys, labels and picture, which are no widgets of their own.
class KelvoEingabemaskeQtAccessible : public QAccessibleWidget {
  public:
    explicit KelvoEingabemaskeQtAccessible(KelvoEingabemaskeQt& widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Lets Qt make this interface for every keypad widget; once per process is enough.
    static void Install();

  private:
    const KelvoEingabemaskeQt& Keypad() const;
};
