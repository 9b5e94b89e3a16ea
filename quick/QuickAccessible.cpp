#include "QuickAccessible.h"

#include <QtQml/qqml.h>
#include <QMetaType>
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

QObject* QuickAccessible::Attached(QObject& object, bool make) {
    // The attached type is Qt Quick's own and has no public header; the QML type system knows
    // it by its name.
    static const QMetaObject* const type = [] {
        const QMetaType pointer = QMetaType::fromName("QQuickAccessibleAttached*");
        return pointer.isValid() ? pointer.metaObject() : nullptr;
    }();
    if (!type) {
        return nullptr;
    }
    return qmlAttachedPropertiesObject(&object, qmlAttachedPropertiesFunction(&object, type), make);
}

void QuickAccessible::Announce(KelvoEingabemaskeQuick& item) {
    if (QObject* attached = Attached(item, true)) {
        attached->setProperty("role", QAccessible::Grouping);
        attached->setProperty("name", QStringLiteral("Eingabemaske"));
    }
}

KelvoEingabemaskeQuick& QuickAccessible::Item() const {
    return *static_cast<KelvoEingabemaskeQuick*>(object());
}

QWindow* QuickAccessible::window() const {
    return Item().window();
}

// As Qt Quick does for its own items: the nearest item above that it lists, or the window.
QAccessibleInterface* QuickAccessible::parent() const {
    const QQuickWindow* fenster = Item().window();
    for (QQuickItem* oben = Item().parentItem(); oben; oben = oben->parentItem()) {
        if (fenster && oben == fenster->contentItem()) {
            break;
        }
        if (Attached(*oben, false)) {
            return QAccessible::queryAccessibleInterface(oben);
        }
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
    const QQuickWindow* fenster = Item().window();
    state.invisible =
        !Item().isVisible() || qFuzzyIsNull(Item().opacity()) || !fenster || !fenster->isVisible();
    state.focusable = true;
    state.focused = Item().hasActiveFocus();
    return state;
}
