#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QTemporaryDir>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

using Bilder = QtPrueffeld;

TEST_F(Bilder, QtLiestGifUndBmpOhneWeiteresPaket) {
    const auto formate = QImageReader::supportedImageFormats();
    EXPECT_TRUE(formate.contains("gif"));
    EXPECT_TRUE(formate.contains("bmp"));
}

TEST_F(Bilder, DieMitgeliefertenBilderLadenOhneMeldungBeiJederAufloesung) {
    for (const auto& [breite, okBreite] : {std::pair{800, 103}, {1024, 132}, {1280, 166}}) {
        Erzeuge(breite);
        ASSERT_EQ(Knopf("TasteOk").width(), okBreite);
        EXPECT_TRUE(meldungen->texte.empty()) << breite;
        for (const char* knopf : {"TasteOk", "ESC"}) {
            const QIcon bild = Knopf(knopf).icon();
            EXPECT_FALSE(bild.isNull()) << knopf << " " << breite;
            // Each picture is drawn for its key at this width and fits inside it.
            const QSize groesse = Knopf(knopf).iconSize();
            EXPECT_LT(groesse.width(), Knopf(knopf).width()) << knopf << " " << breite;
            EXPECT_LT(groesse.height(), Knopf(knopf).height()) << knopf << " " << breite;
        }
        EXPECT_FALSE(Etikett("Eingabe").pixmap().isNull()) << breite;
    }
}

TEST_F(Bilder, EinFehlendesBildNenntDenPfadUndDieAnderenLadenTrotzdem) {
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    const QString standard = ablage.path() + "/Standard";
    ASSERT_TRUE(QDir().mkpath(standard));
    for (const char* datei : {"ESC_1024.gif", "warn_25_1024.bmp"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_ASSETS_DIR "/Standard/") + datei,
                                standard + "/" + datei));
    }
    bilder = ablage.path().toStdString();

    Erzeuge(1024);

    EXPECT_EQ(meldungen->texte, std::vector<std::string>{"Picture '" + standard.toStdString() +
                                                         "/OK_1024.gif' can not be loaded !"});
    EXPECT_TRUE(Knopf("TasteOk").icon().isNull());
    EXPECT_FALSE(Knopf("ESC").icon().isNull());
    EXPECT_FALSE(Etikett("Eingabe").pixmap().isNull());
}

TEST_F(Bilder, EineDateiDieKeinBildIstNenntDenPfad) {
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    ASSERT_TRUE(QDir().mkpath(ablage.path() + "/Standard"));
    QFile kaputt(ablage.path() + "/Standard/ESC_1280.gif");
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("no picture");
    kaputt.close();
    bilder = ablage.path().toStdString();

    Erzeuge(1280);

    ASSERT_EQ(meldungen->texte.size(), 3u);
    EXPECT_EQ(meldungen->texte.front(),
              "Picture '" + kaputt.fileName().toStdString() + "' can not be loaded !");
}

TEST_F(Bilder, DieLoeschtasteZeigtEinenDickenPfeilNachLinks) {
    Erzeuge();
    const auto& del = Knopf("TasteDel");

    EXPECT_EQ(del.text(), QString(QChar(0x2B05)));
    EXPECT_EQ(QFontInfo(del.font()).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontMetrics(del.font()).inFontUcs4(0x2B05));
    EXPECT_EQ(Knopf("TastePlMi").text(), QString(QChar(0x00B1)));
}

}  // namespace
}  // namespace kelvo::test
