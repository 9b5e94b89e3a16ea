#include "QuickAccessible.h"

#include <QQuickWindow>
#include <mutex>

#include "QuickHost.h"

namespace {

QAccessibleInterface* Make(const QString& className, QObject* object) {
    if (className == QLatin1String("KelvoEingabemaskeQuick") && object) {
        return new QuickAccessible(*static_cast<KelvoEingabemaskeQuick*>(object));
    }
    return nullptr;
}

}  // namespace

QuickAccessible::QuickAccessible(KelvoEingabemaskeQuick& item) : QAccessibleObject(&item) {}

void QuickAccessible::Install() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&Make); });
}

KelvoEingabemaskeQuick& QuickAccessible::Item() const {
    return *static_cast<KelvoEingabemaskeQuick*>(object());
}

QWindow* QuickAccessible::window() const {
    return Item().window();
}

QAccessibleInterface* QuickAccessible::parent() const {
    if (QQuickItem* oben = Item().parentItem()) {
        return QAccessible::queryAccessibleInterface(oben);
    }
    return Item().window() ? QAccessible::queryAccessibleInterface(Item().window()) : nullptr;
}

int QuickAccessible::childCount() const {
    const auto* keypad = KelvoEingabemaskeQuick::Private::KeypadVon(Item());
    return keypad ? keypad->AccessibleChildCount() : 0;
}

QAccessibleInterface* QuickAccessible::child(int index) const {
    const auto* keypad = KelvoEingabemaskeQuick::Private::KeypadVon(Item());
    return keypad ? keypad->AccessibleChild(index) : nullptr;
}

int QuickAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* keypad = KelvoEingabemaskeQuick::Private::KeypadVon(Item());
    return keypad ? keypad->AccessibleIndexOf(child) : -1;
}

QAccessibleInterface* QuickAccessible::childAt(int x, int y) const {
    const auto* keypad = KelvoEingabemaskeQuick::Private::KeypadVon(Item());
    return keypad ? keypad->AccessibleChildAt(Item().mapFromGlobal(QPointF(x, y)).toPoint())
                  : nullptr;
}

QString QuickAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QStringLiteral("Eingabemaske") : QString();
}

QRect QuickAccessible::rect() const {
    const KelvoEingabemaskeQuick& item = Item();
    return QRect(item.mapToGlobal(QPointF(0, 0)).toPoint(), item.size().toSize());
}

QAccessible::State QuickAccessible::state() const {
    QAccessible::State state;
    state.invisible = !Item().isVisible();
    state.focusable = true;
    state.focused = Item().hasActiveFocus();
    return state;
}
