#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSet>
#include <QString>

namespace kelvo::test {

// The keys of a keypad as assistive technology finds them: the names of its buttons, and of
// those that are disabled. Every child must know its place under the keypad, and every button
// must have the press action alone.
struct Knoepfe {
    QSet<QString> namen;
    QSet<QString> gesperrt;
};

inline Knoepfe KnoepfeVon(QAccessibleInterface& maske) {
    Knoepfe knoepfe;
    for (int i = 0; i < maske.childCount(); ++i) {
        QAccessibleInterface* kind = maske.child(i);
        EXPECT_NE(kind, nullptr);
        if (!kind) {
            continue;
        }
        EXPECT_EQ(kind->parent(), &maske);
        EXPECT_EQ(maske.indexOfChild(kind), i);
        if (kind->role() != QAccessible::Button) {
            continue;
        }
        knoepfe.namen.insert(kind->text(QAccessible::Name));
        if (kind->state().disabled) {
            knoepfe.gesperrt.insert(kind->text(QAccessible::Name));
        }
        EXPECT_NE(kind->actionInterface(), nullptr);
        if (kind->actionInterface()) {
            EXPECT_EQ(kind->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
        }
    }
    return knoepfe;
}

// The seventeen keys by the names a reader says.
inline QSet<QString> SiebzehnTasten() {
    return {
        "0", "1",      "2",  "3",  "4", "5", "6", "7", "8", "9", "+1", "-1", QString(QChar(0x00B1)),
        ".", "Delete", "OK", "ESC"};
}

}  // namespace kelvo::test
