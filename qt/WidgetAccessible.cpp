#include "WidgetAccessible.h"

#include <mutex>

#include "WidgetHost.h"

namespace {

QAccessibleInterface* Make(const QString& className, QObject* object) {
    if (className == QLatin1String("KelvoEingabemaskeQt") && object && object->isWidgetType()) {
        return new KelvoEingabemaskeQtAccessible(*static_cast<KelvoEingabemaskeQt*>(object));
    }
    return nullptr;
}

}  // namespace

KelvoEingabemaskeQtAccessible::KelvoEingabemaskeQtAccessible(KelvoEingabemaskeQt& widget)
    : QAccessibleWidget(&widget, QAccessible::Grouping, QStringLiteral("Eingabemaske")) {}

void KelvoEingabemaskeQtAccessible::Install() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&Make); });
}

const KelvoEingabemaskeQt& KelvoEingabemaskeQtAccessible::Keypad() const {
    return *static_cast<const KelvoEingabemaskeQt*>(widget());
}

int KelvoEingabemaskeQtAccessible::childCount() const {
    return Keypad().d_->Keypad().AccessibleChildCount();
}

QAccessibleInterface* KelvoEingabemaskeQtAccessible::child(int index) const {
    return Keypad().d_->Keypad().AccessibleChild(index);
}

int KelvoEingabemaskeQtAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return Keypad().d_->Keypad().AccessibleIndexOf(child);
}

QAccessibleInterface* KelvoEingabemaskeQtAccessible::childAt(int x, int y) const {
    return Keypad().d_->Keypad().AccessibleChildAt(Keypad().mapFromGlobal(QPoint(x, y)));
}
