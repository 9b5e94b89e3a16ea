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
    // Qt Quick lists to assistive technology only the items that carry QML's Accessible
    // attached object, and looks through the others: gives the item one, so that its window
    // lists it, and with it the keys.
    static void Announce(KelvoEingabemaskeQuick& item);

  private:
    KelvoEingabemaskeQuick& Item() const;
    // Qt Quick's Accessible attached object of this object, made when make is true; null when
    // it has none, or when Qt Quick's types are not known in this process.
    static QObject* Attached(QObject& object, bool make);
};
