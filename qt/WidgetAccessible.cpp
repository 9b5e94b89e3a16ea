#include "WidgetAccessible.h"

#include <mutex>

#include "WidgetHost.h"

QAccessibleInterface* KelvoEingabemaskeQt::Accessible::Make(const QString& className,
                                                            QObject* object) {
    if (className == QLatin1String("KelvoEingabemaskeQt") && object && object->isWidgetType()) {
        return new Accessible(*static_cast<KelvoEingabemaskeQt*>(object));
    }
    return nullptr;
}

KelvoEingabemaskeQt::Accessible::Accessible(KelvoEingabemaskeQt& widget)
    : QAccessibleWidget(&widget, QAccessible::Grouping, QStringLiteral("Eingabemaske")) {}

void KelvoEingabemaskeQt::Accessible::Install() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&Make); });
}

const KelvoEingabemaskeQt& KelvoEingabemaskeQt::Accessible::Keypad() const {
    return *static_cast<const KelvoEingabemaskeQt*>(widget());
}

int KelvoEingabemaskeQt::Accessible::childCount() const {
    return Keypad().d_->Keypad().AccessibleChildCount();
}

QAccessibleInterface* KelvoEingabemaskeQt::Accessible::child(int index) const {
    return Keypad().d_->Keypad().AccessibleChild(index);
}

int KelvoEingabemaskeQt::Accessible::indexOfChild(const QAccessibleInterface* child) const {
    return Keypad().d_->Keypad().AccessibleIndexOf(child);
}

QAccessibleInterface* KelvoEingabemaskeQt::Accessible::childAt(int x, int y) const {
    return Keypad().d_->Keypad().AccessibleChildAt(Keypad().mapFromGlobal(QPoint(x, y)));
}
