#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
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
            if (ganzes->child(i)->text(QAccessible::UserText) == name) {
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

// What each child does, in words: no design name reaches a reader.
TEST_F(Zugaenglichkeit, BeschreibungenSagenWasEinTeilTut) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
    struct Fall {
        const char* teil;
        const char* beschreibung;
    };
    for (const Fall& f :
         {Fall{"Taste7", "Digit 7"}, Fall{"Taste0", "Digit 0"},
          Fall{"TasteOk", "Commits the value"},
          Fall{"ESC", "Ends the entry and leaves the field as it was"},
          Fall{"TasteDel", "Deletes the last character"}, Fall{"TastePunkt", "Decimal separator"},
          Fall{"TastePlMi", "Changes the sign"}, Fall{"Ausgabe", "Display"},
          Fall{"Eingabe", "Only ESC ends the entry"}}) {
        SCOPED_TRACE(f.teil);
        ASSERT_NE(Teil(f.teil), nullptr);
        EXPECT_EQ(Teil(f.teil)->text(QAccessible::Description), f.beschreibung);
    }
    QAccessibleInterface* ganzes = Ganzes();
    for (int i = 0; i < ganzes->childCount(); ++i) {
        const QString beschreibung = ganzes->child(i)->text(QAccessible::Description);
        EXPECT_FALSE(beschreibung.isEmpty())
            << ganzes->child(i)->text(QAccessible::UserText).toStdString();
        EXPECT_NE(beschreibung, ganzes->child(i)->text(QAccessible::UserText));
    }
}

// The display reads as text, as a reader's text commands ask for it.
TEST_F(Zugaenglichkeit, DieAnzeigeIstLesbarerText) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    QAccessibleTextInterface* text = Teil("Ausgabe")->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, -1), "12.34");
    EXPECT_EQ(text->text(3, 5), "34");
    EXPECT_EQ(text->text(4, 99), "4");
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(Teil("TasteOk")->textInterface(), nullptr);
}

// Once the entry is over and the host hides the keypad, no key or display still shows.
TEST_F(Zugaenglichkeit, MitDerVerborgenenMaskeVerbergenSichIhreTeile) {
    Erzeuge(1024);
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
    ASSERT_FALSE(Teil("TasteOk")->state().invisible);
    ASSERT_FALSE(Teil("Ausgabe")->state().invisible);
    Teil("ESC")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    maske->hide();
    QAccessibleInterface* ganzes = Ganzes();
    EXPECT_TRUE(ganzes->state().invisible);
    for (int i = 0; i < ganzes->childCount(); ++i) {
        EXPECT_TRUE(ganzes->child(i)->state().invisible)
            << ganzes->child(i)->text(QAccessible::UserText).toStdString();
    }
    maske->show();
    EXPECT_FALSE(Teil("TasteOk")->state().invisible);
}

// A locked entry is told: the warning picture that blinks is named, and OK is disabled.
TEST_F(Zugaenglichkeit, EineGesperrteEingabeWirdGesagt) {
    parameter.insert_or_assign("parameter<.fph_vor>", Variant("True"));
    parameter.insert_or_assign("Ch1.T_zyk_linie<.mw_keineeing>", Variant("True"));
    Erzeuge(1024);
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
    QAccessibleInterface* bild = Teil("Eingabe");
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->role(), QAccessible::Graphic);
    EXPECT_EQ(bild->text(QAccessible::Name), "Entry locked");
    EXPECT_FALSE(bild->state().invisible);
    EXPECT_TRUE(Teil("TasteOk")->state().disabled);
    EXPECT_FALSE(Teil("ESC")->state().disabled);
}

}  // namespace
}  // namespace kelvo::test
