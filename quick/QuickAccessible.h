#pragma once

#include <QAccessibleObject>

class KelvoEingabemaskeQuick;

// The item as assistive technology and test tools see it: a group whose children are the painted
// keypad's keys, labels and picture, which are no items of their own.
class QuickAccessible : public QAccessibleObject {
  public:
    explicit QuickAccessible(KelvoEingabemaskeQuick& item);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;

    // Lets Qt make this interface for every keypad item; once per process is enough.
    static void Install();

  private:
    KelvoEingabemaskeQuick& Item() const;
};
