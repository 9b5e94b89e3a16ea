#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QTest>

#include "QtPrueffeld.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

// A field that can be made to run something when the keypad reads it.
class LesendesFeld : public WertFeld {
  public:
    Variant Get(const std::string& member) override {
        if (beimLesen) {
            std::exchange(beimLesen, nullptr)();
        }
        return WertFeld::Get(member);
    }
    std::function<void()> beimLesen;
};

enum class Weg { Maus, Finger, Tastatur, Zugang };
enum class Wo { Aenderung, Fertig, FeldSchreiben, FeldLesen };

struct Fall {
    Weg weg;
    Wo wo;
    bool spaeter;  // deleteLater rather than delete
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << static_cast<int>(f.weg) << "/" << static_cast<int>(f.wo) << "/" << f.spaeter;
}

class Loeschen : public QtPrueffeld, public ::testing::WithParamInterface<Fall> {
  protected:
    // OK, committed through the given way of input.
    void Bestaetige(Weg weg) {
        switch (weg) {
            case Weg::Maus:
                Tippe("TasteOk");
                break;
            case Weg::Finger: {
                const std::unique_ptr<QPointingDevice> schirm(QTest::createTouchDevice());
                const QPoint ok = Mitte("TasteOk");
                QTest::touchEvent(maske, schirm.get()).press(0, ok);
                QTest::touchEvent(maske, schirm.get()).release(0, ok);
                break;
            }
            case Weg::Tastatur:
                QTest::keyClick(maske, Qt::Key_Return);
                Nachgereicht();
                break;
            case Weg::Zugang: {
                QAccessibleInterface* ganzes = QAccessible::queryAccessibleInterface(maske);
                for (int i = 0; i < ganzes->childCount(); ++i) {
                    if (ganzes->child(i)->text(QAccessible::UserText) == "TasteOk") {
                        ganzes->child(i)->actionInterface()->doAction(
                            QAccessibleActionInterface::pressAction());
                        break;
                    }
                }
                break;
            }
        }
    }
};

// Whatever the host does from within a callback of the keypad's, the keypad finishes its
// operation and touches the deleted widget no more; the value still reaches the field.
TEST_P(Loeschen, DerHostDarfDieMaskeInJedemRueckrufLoeschen) {
    const Fall f = GetParam();
    Erzeuge();
    auto feld = std::make_shared<LesendesFeld>();
    feld->Put("Value", Variant(int32_t{500}));
    feld->Put("DecPoint", Variant(int16_t{0}));
    feld->Put("LimitMin", Variant(0));
    feld->Put("LimitMax", Variant(999));
    maske->setVariable(feld);
    maske->setStart(true);
    maske->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(maske));
    Tippe("Taste7");
    std::weak_ptr<Eingabemaske> kern = Pruefzugang::Von(maske->maske()).shared_from_this();
    const auto weg = [this, spaeter = f.spaeter] {
        if (maske) {
            spaeter ? maske->deleteLater() : delete maske.data();
        }
    };
    switch (f.wo) {
        case Wo::Aenderung:
            QObject::connect(maske, &KelvoEingabemaskeQt::eingabeAenderung, weg);
            break;
        case Wo::Fertig:
            QObject::connect(maske, &KelvoEingabemaskeQt::eingabeFertig, weg);
            break;
        case Wo::FeldSchreiben:
            feld->OnWrite([weg](const std::string&, const Variant&) { weg(); });
            break;
        case Wo::FeldLesen:
            feld->beimLesen = weg;
            break;
    }

    Bestaetige(f.weg);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    EXPECT_TRUE(maske.isNull());
    EXPECT_TRUE(kern.expired());
    EXPECT_EQ(feld->WertFeld::Get("Value"), Variant(int32_t{7}));
}

std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (const Weg weg : {Weg::Maus, Weg::Finger, Weg::Tastatur, Weg::Zugang}) {
        for (const Wo wo : {Wo::Aenderung, Wo::Fertig, Wo::FeldSchreiben, Wo::FeldLesen}) {
            for (const bool spaeter : {false, true}) {
                faelle.push_back({weg, wo, spaeter});
            }
        }
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Loeschen, ::testing::ValuesIn(AlleFaelle()));

}  // namespace
}  // namespace kelvo::test
