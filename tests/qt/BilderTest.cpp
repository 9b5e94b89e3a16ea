#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QTemporaryDir>

#include "QtPrueffeld.h"
#include "painted/QtFonts.h"
#include "painted/QtPictures.h"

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
        ASSERT_EQ(qt::ToQRect(Knopf("TasteOk").Place()).width(), okBreite);
        EXPECT_TRUE(meldungen->texte.empty()) << breite;
        for (const char* knopf : {"TasteOk", "ESC"}) {
            const qt::QtPicture* bild = qt::QtPictureOf(Knopf(knopf).Picture());
            ASSERT_NE(bild, nullptr) << knopf << " " << breite;
            // Each picture is drawn for its key at this width and fits inside it.
            const QSize groesse = bild->Image().size();
            EXPECT_LT(groesse.width(), qt::ToQRect(Knopf(knopf).Place()).width())
                << knopf << " " << breite;
            EXPECT_LT(groesse.height(), qt::ToQRect(Knopf(knopf).Place()).height())
                << knopf << " " << breite;
        }
        EXPECT_NE(qt::QtPictureOf(Bildfeld("Eingabe").Picture()), nullptr) << breite;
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
    EXPECT_EQ(qt::QtPictureOf(Knopf("TasteOk").Picture()), nullptr);
    EXPECT_NE(qt::QtPictureOf(Knopf("ESC").Picture()), nullptr);
    EXPECT_NE(qt::QtPictureOf(Bildfeld("Eingabe").Picture()), nullptr);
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

    EXPECT_EQ(QString::fromStdString(del.Text()), QString(QChar(0x2B05)));
    EXPECT_EQ(QFontInfo(qt::ToQFont(del.ShownFont())).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontMetrics(qt::ToQFont(del.ShownFont())).inFontUcs4(0x2B05));
    EXPECT_EQ(QString::fromStdString(Knopf("TastePlMi").Text()), QString(QChar(0x00B1)));
}

// Each picture is read once per process: a second keypad shows the same one.
TEST_F(Bilder, JedesBildWirdEinmalGelesenUndGeteilt) {
    Erzeuge(1024);
    const PictureHandle ok = Knopf("TasteOk").Picture();
    const PictureHandle warnung = Bildfeld("Eingabe").Picture();
    ASSERT_NE(qt::QtPictureOf(ok), nullptr);

    Erzeuge(1024);
    EXPECT_EQ(Knopf("TasteOk").Picture(), ok);
    EXPECT_EQ(Bildfeld("Eingabe").Picture(), warnung);
    Erzeuge(800);
    EXPECT_NE(Knopf("TasteOk").Picture(), ok);
}

}  // namespace
}  // namespace kelvo::test
