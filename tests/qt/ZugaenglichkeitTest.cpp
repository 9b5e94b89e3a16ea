#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSet>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// The keypad as assistive technology and GUI test tools find it.
class Zugaenglichkeit : public QtPrueffeld {
  protected:
    QAccessibleInterface* Ganzes() const { return QAccessible::queryAccessibleInterface(maske); }
    // The child of this design name.
    QAccessibleInterface* Teil(const QString& name) const {
        QAccessibleInterface* ganzes = Ganzes();
        for (int i = 0; i < ganzes->childCount(); ++i) {
            if (ganzes->child(i)->text(QAccessible::Description) == name) {
                return ganzes->child(i);
            }
        }
        return nullptr;
    }
};

TEST_F(Zugaenglichkeit, DieSiebzehnTastenSindKnoepfeMitNamenUndZustand) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{999}), Variant(int16_t{0}), Variant(0), Variant(999));
    QAccessibleInterface* ganzes = Ganzes();
    ASSERT_NE(ganzes, nullptr);

    QSet<QString> namen;
    QSet<QString> gesperrt;
    for (int i = 0; i < ganzes->childCount(); ++i) {
        QAccessibleInterface* kind = ganzes->child(i);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->parent(), ganzes);
        EXPECT_EQ(ganzes->indexOfChild(kind), i);
        if (kind->role() != QAccessible::Button) {
            continue;
        }
        namen.insert(kind->text(QAccessible::Name));
        if (kind->state().disabled) {
            gesperrt.insert(kind->text(QAccessible::Name));
        }
        ASSERT_NE(kind->actionInterface(), nullptr);
        EXPECT_EQ(kind->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(namen, (QSet<QString>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+1", "-1",
                                    QString(QChar(0x00B1)), ".", "Delete", "OK", "ESC"}));
    // At the limit with no decimals: no separator, no +1, and the digits could only make it
    // longer once the untouched value is replaced.
    EXPECT_TRUE(gesperrt.contains(".")) << gesperrt.values().join(' ').toStdString();
    EXPECT_TRUE(gesperrt.contains("+1"));
    EXPECT_FALSE(gesperrt.contains("OK"));
    EXPECT_FALSE(gesperrt.contains("ESC"));

    QAccessibleInterface* anzeige = Teil("Ausgabe");
    ASSERT_NE(anzeige, nullptr);
    EXPECT_EQ(anzeige->role(), QAccessible::StaticText);
    EXPECT_EQ(anzeige->text(QAccessible::Value), "999");
    EXPECT_TRUE(Teil("Warnung")->state().invisible);
}

TEST_F(Zugaenglichkeit, OrtUndDrueckenWieAufDemSchirm) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));
    QAccessibleInterface* sieben = Teil("Taste7");
    ASSERT_NE(sieben, nullptr);

    EXPECT_EQ(sieben->rect(),
              QRect(maske->mapToGlobal(qt::ToQRect(Knopf("Taste7").Place()).topLeft()),
                    qt::ToQRect(Knopf("Taste7").Place()).size()));
    EXPECT_EQ(Ganzes()->childAt(sieben->rect().center().x(), sieben->rect().center().y()), sieben);
    sieben->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Anzeige(), "7");
    EXPECT_EQ(Teil("Ausgabe")->text(QAccessible::Value), "7");

    Teil("TasteOk")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
}

TEST_F(Zugaenglichkeit, MitDerMaskeGehenIhreTeile) {
    Erzeuge(1024);
    const QAccessible::Id ok = QAccessible::uniqueId(Teil("TasteOk"));
    ASSERT_NE(QAccessible::accessibleInterface(ok), nullptr);

    delete maske.data();

    EXPECT_EQ(QAccessible::accessibleInterface(ok), nullptr);
}

}  // namespace
}  // namespace kelvo::test
