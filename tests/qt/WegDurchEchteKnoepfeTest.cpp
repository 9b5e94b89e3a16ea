#include <QCoreApplication>

#include "QtPrueffeld.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using WegDurchEchteKnoepfe = QtPrueffeld;

TEST_F(WegDurchEchteKnoepfe, TippenUndOkSchreibenDenWertZurueckUndMeldenBeideEreignisse) {
    Erzeuge();
    auto feld = Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    EXPECT_EQ(Anzeige(), "12.34");

    Tippe("Taste1");
    Tippe("Taste2");
    Tippe("Taste7");
    EXPECT_EQ(Anzeige(), "127.");
    Tippe("TasteOk");

    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{12700}));
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
    EXPECT_FALSE(maske->variable());
}

TEST_F(WegDurchEchteKnoepfe, ZweiSchnelleTipperGebenZweiZiffern) {
    Erzeuge();
    Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(999));

    Doppeltippe("Taste1");

    EXPECT_EQ(Anzeige(), "11");
}

TEST_F(WegDurchEchteKnoepfe, EinSlotDarfDieMaskeMitDeleteLaterLoeschen) {
    Erzeuge();
    auto feld = Oeffne(Variant(int32_t{500}), Variant(int16_t{0}), Variant(0), Variant(999));
    std::weak_ptr<Eingabemaske> kern = Pruefzugang::Von(maske->maske()).shared_from_this();
    QObject::connect(maske, &KelvoEingabemaskeQt::eingabeAenderung, maske,
                     [this] { maske->deleteLater(); });

    Tippe("Taste7");
    Tippe("TasteOk");
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(maske.isNull());
    EXPECT_TRUE(kern.expired());
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{7}));
}

TEST_F(WegDurchEchteKnoepfe, EinSlotDarfDieMaskeSofortLoeschen) {
    Erzeuge();
    auto feld = Oeffne(Variant(int32_t{500}), Variant(int16_t{0}), Variant(0), Variant(999));
    std::weak_ptr<Eingabemaske> kern = Pruefzugang::Von(maske->maske()).shared_from_this();
    QObject::connect(maske, &KelvoEingabemaskeQt::eingabeAenderung, maske,
                     [this] { delete maske.data(); });

    Tippe("Taste7");
    Tippe("TasteOk");

    EXPECT_TRUE(maske.isNull());
    EXPECT_TRUE(kern.expired());
    // The keypad's own operation ran to its end; the widget that would hear Fertig was gone.
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung"}));
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{7}));
}

TEST_F(WegDurchEchteKnoepfe, EinSlotDarfDieMaskeGleichWiederOeffnen) {
    Erzeuge();
    Oeffne(Variant(int32_t{500}), Variant(int16_t{0}), Variant(0), Variant(999));
    auto zweites = std::make_shared<WertFeld>("KTRVAROUT");
    zweites->Put("Value", Variant(int32_t{42}));
    zweites->Put("DecPoint", Variant(int16_t{0}));
    zweites->Put("LimitMin", Variant(0));
    zweites->Put("LimitMax", Variant(99));
    QObject::connect(maske, &KelvoEingabemaskeQt::eingabeFertig, maske, [&] {
        maske->setVariable(zweites);
        maske->setStart(true);
    });

    Tippe("ESC");

    EXPECT_EQ(maske->variable(), zweites);
    EXPECT_TRUE(maske->start());
    EXPECT_EQ(Anzeige(), "42");
}

}  // namespace
}  // namespace kelvo::test
