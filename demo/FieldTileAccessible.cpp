#include "FieldTileAccessible.h"

#include <cmath>
#include <mutex>

#include "FieldText.h"
#include "FieldTile.h"

namespace kelvo::demo {

namespace {

QAccessibleInterface* Make(const QString& className, QObject* object) {
    if (className == QLatin1String("kelvo::demo::FieldTile") && object) {
        return new FieldTileAccessible(*static_cast<FieldTile*>(object));
    }
    return nullptr;
}

}  // namespace

FieldTileAccessible::FieldTileAccessible(FieldTile& tile)
    : QAccessibleWidget(&tile, QAccessible::Button) {}

void FieldTileAccessible::Install() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&Make); });
}

FieldTile& FieldTileAccessible::Tile() const {
    return *static_cast<FieldTile*>(widget());
}

QString FieldTileAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(Tile().definition().label);
        case QAccessible::Description:
            return Tile().infoLine();
        case QAccessible::Value: {
            const QString value = Tile().valueText();
            return value.isEmpty() ? QString()
                                   : value + ' ' + QString::fromStdString(Tile().definition().unit);
        }
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State FieldTileAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    s.selected = Tile().selected();
    return s;
}

void* FieldTileAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant FieldTileAccessible::currentValue() const {
    const auto value = ValueNumber(*Tile().field(), Tile().separator());
    return value ? QVariant(*value) : QVariant();
}

QVariant FieldTileAccessible::maximumValue() const {
    return Tile().definition().max;
}

QVariant FieldTileAccessible::minimumValue() const {
    return Tile().definition().min;
}

QVariant FieldTileAccessible::minimumStepSize() const {
    return std::pow(10.0, -Tile().definition().decimals);
}

QStringList FieldTileAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// As a touch on the tile: the keypad opens on the field.
void FieldTileAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        emit Tile().touched();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

}  // namespace kelvo::demo
