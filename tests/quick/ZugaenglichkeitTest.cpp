#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "support/Zugang.h"

namespace kelvo::test {
namespace {

// The QML keypad as assistive technology and GUI test tools find it: from its window down, as a
// screen reader walks a screen, through items that Qt Quick does not list (a Loader, a plain
// Item) and into one that it does (a named Rectangle).
class QuickZugaenglichkeit : public ::testing::Test {
  protected:
    void SetUp() override {
        QQmlComponent bauplan(&engine);
        bauplan.setData(R"(
            import QtQuick
            import QtQuick.Window
            import Kelvo.Eingabemaske
            Window {
                width: 700
                height: 660
                visible: true
                property alias feld: feld
                property alias keypad: keypad
                property alias benannt: benannt
                WertFeld {
                    id: feld
                    valueType: WertFeld.Int32
                    value: 999
                    decPoint: 0
                    limitMin: 0
                    limitMax: 999
                }
                Item {
                    Loader {
                        x: 10
                        y: 10
                        sourceComponent: Eingabemaske { objectName: "keypad" }
                    }
                }
                Rectangle {
                    id: benannt
                    x: 350
                    width: 300
                    height: 640
                    Accessible.role: Accessible.Pane
                    Accessible.name: "Second keypad"
                    Eingabemaske { id: keypad }
                }
            }
        )",
                        QUrl());
        fenster.reset(qobject_cast<QQuickWindow*>(bauplan.create()));
        ASSERT_TRUE(fenster) << bauplan.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Keypad()->implicitWidth() > 0; }));
    }

    QQuickItem* Keypad() const { return fenster->property("keypad").value<QQuickItem*>(); }
    QObject* Feld() const { return fenster->property("feld").value<QObject*>(); }
    QAccessibleInterface* Von(QObject* objekt) const {
        return QAccessible::queryAccessibleInterface(objekt);
    }

    void Oeffne(QQuickItem* keypad) {
        keypad->setProperty("variable", QVariant::fromValue(Feld()));
        keypad->setProperty("start", true);
    }

    // The child of this interface whose role and name are these.
    static QAccessibleInterface* Kind(QAccessibleInterface* ganzes, QAccessible::Role role,
                                      const QString& name) {
        for (int i = 0; ganzes && i < ganzes->childCount(); ++i) {
            QAccessibleInterface* kind = ganzes->child(i);
            if (kind && kind->role() == role && kind->text(QAccessible::Name) == name) {
                return kind;
            }
        }
        return nullptr;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> fenster;
};

TEST_F(QuickZugaenglichkeit, DasFensterZeigtDieMaskeHinterNichtGelistetenElementen) {
    QAccessibleInterface* ganzes = Von(fenster.get());
    ASSERT_NE(ganzes, nullptr);
    auto* imLader = fenster->findChild<QQuickItem*>("keypad");
    ASSERT_NE(imLader, nullptr);

    QAccessibleInterface* maske = Von(imLader);
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(maske->role(), QAccessible::Grouping);
    EXPECT_EQ(maske->text(QAccessible::Name), "Eingabemaske");
    EXPECT_GE(ganzes->indexOfChild(maske), 0) << "the window does not list the keypad";
    EXPECT_EQ(maske->parent(), ganzes);
    EXPECT_FALSE(maske->state().invisible);
}

TEST_F(QuickZugaenglichkeit, EinGelistetesElementIstDerMaskeEltern) {
    QAccessibleInterface* benannt = Von(fenster->property("benannt").value<QObject*>());
    ASSERT_NE(benannt, nullptr);
    QAccessibleInterface* maske = Von(Keypad());
    EXPECT_EQ(benannt->text(QAccessible::Name), "Second keypad");
    EXPECT_EQ(maske->parent(), benannt);
    EXPECT_GE(benannt->indexOfChild(maske), 0);
    EXPECT_LT(Von(fenster.get())->indexOfChild(maske), 0);
}

TEST_F(QuickZugaenglichkeit, DieSiebzehnTastenSindKnoepfeMitNamenZustandUndDruecken) {
    Oeffne(Keypad());
    QAccessibleInterface* maske = Von(Keypad());

    const Knoepfe knoepfe = KnoepfeVon(*maske);
    EXPECT_EQ(knoepfe.namen, SiebzehnTasten());
    for (int i = 0; i < maske->childCount(); ++i) {
        EXPECT_EQ(maske->child(i)->window(), fenster.get());
        EXPECT_TRUE(fenster->geometry().contains(maske->child(i)->rect()));
    }
    // At the upper limit with no decimals: no separator and no +1.
    EXPECT_EQ(knoepfe.gesperrt, (QSet<QString>{".", "+1", QString(QChar(0x00B1))}));

    QAccessibleInterface* anzeige = Kind(maske, QAccessible::StaticText, "999");
    ASSERT_NE(anzeige, nullptr) << "no display reads 999";
    EXPECT_EQ(anzeige->text(QAccessible::Value), "999");

    Kind(maske, QAccessible::Button, "Delete")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Kind(maske, QAccessible::Button, "7")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(Kind(maske, QAccessible::StaticText, "997"), nullptr);
    Kind(maske, QAccessible::Button, "OK")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Feld()->property("value").toInt(), 997);
    EXPECT_EQ(Keypad()->property("variable").value<QObject*>(), nullptr);
}

}  // namespace
}  // namespace kelvo::test
