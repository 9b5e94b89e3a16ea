#pragma once

#include <QAccessibleWidget>

#include "KelvoEingabemaskeQt.h"

// The widget as assistive technology sees it: a group whose children are the painted keypad's
// keys, labels and picture, which are no widgets of their own.
class KelvoEingabemaskeQt::Accessible : public QAccessibleWidget {
  public:
    explicit Accessible(KelvoEingabemaskeQt& widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Lets Qt make this interface for every keypad widget; once per process is enough.
    static void Install();

  private:
    static QAccessibleInterface* Make(const QString& className, QObject* object);
    const KelvoEingabemaskeQt& Keypad() const;
};
