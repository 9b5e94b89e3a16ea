#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace kelvo::demo {

class FieldTile;

// A value field of the screen as assistive technology sees it: a button named by the field's
// label that opens the keypad, described by its type and limits, whose value is the field's
// value as the operator reads it, with the limits as its range.
class FieldTileAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit FieldTileAccessible(FieldTile& tile);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Lets Qt make this interface for every field tile; once per process is enough.
    static void Install();

  private:
    FieldTile& Tile() const;
};

}  // namespace kelvo::demo
