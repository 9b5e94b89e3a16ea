#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "QtPrueffeld.h"
#include "painted/QtPictures.h"

namespace kelvo::test {
namespace {

// Pictures the screen must not contradict, at 1024: one larger than its key stays inside it,
// scaled down; one that cannot be shown is told as a missing one is, and OK and ESC then show
// their captions. The pictures lie in a directory of the case's own, beside the keypad's others.
class UebergrosseBilder : public QtPrueffeld {
  protected:
    void SetUp() override {
        QtPrueffeld::SetUp();
        ASSERT_TRUE(ablage.isValid());
        standard = ablage.path() + "/Standard";
        ASSERT_TRUE(QDir().mkpath(standard));
        for (const char* datei : {"OK_1024.gif", "ESC_1024.gif", "warn_25_1024.bmp"}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_ASSETS_DIR "/Standard/") + datei,
                                    standard + "/" + datei));
        }
        bilder = ablage.path().toStdString();
    }

    // A directory of its own, as the loader keeps each path's picture once read: the keypad's
    // pictures with OK's and ESC's a black square of this side.
    void Schwarz(int seite) {
        const QString eigenes = ablage.path() + QStringLiteral("/%1").arg(seite);
        ASSERT_TRUE(QDir().mkpath(eigenes + "/Standard"));
        ASSERT_TRUE(
            QFile::copy(standard + "/warn_25_1024.bmp", eigenes + "/Standard/warn_25_1024.bmp"));
        QImage bild(seite, seite, QImage::Format_RGB32);
        bild.fill(Qt::black);
        for (const char* datei : {"OK_1024.gif", "ESC_1024.gif"}) {
            ASSERT_TRUE(bild.save(eigenes + "/Standard/" + datei, "PNG"));
        }
        bilder = eigenes.toStdString();
    }

    QImage Foto(const QString& name) const {
        const QImage foto = maske->grab().toImage();
        QDir().mkpath(QStringLiteral(KELVO_SCREENSHOT_DIR));
        foto.save(QStringLiteral(KELVO_SCREENSHOT_DIR "/") + name + ".png");
        return foto;
    }

    // The share of a child's pixels in this colour.
    double Anteil(const QImage& foto, const char* name, QColor farbe) const {
        const QRect box = qt::ToQRect(Kind(name).Place());
        int treffer = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                treffer += foto.pixelColor(x, y) == farbe;
            }
        }
        return static_cast<double>(treffer) / (box.width() * box.height());
    }

    const painted::PaintedItem& Kind(const char* name) const {
        return Fenster().Named<painted::PaintedItem>(name);
    }

    QTemporaryDir ablage;
    QString standard;
};

TEST_F(UebergrosseBilder, EinGrossesBildBleibtVerkleinertInSeinerTaste) {
    bilder = KELVO_ASSETS_DIR;
    Erzeuge(1024);
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
    const QImage vorher = Foto(QStringLiteral("oversized-none"));
    for (const int seite : {400, 5000}) {
        SCOPED_TRACE(seite);
        Schwarz(seite);
        Erzeuge(1024);
        Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
        const QImage foto = Foto(QStringLiteral("oversized-%1").arg(seite));

        EXPECT_TRUE(meldungen->texte.empty());
        // Black stands on OK and ESC, scaled to their faces; every other child looks as it did
        // with the keypad's own pictures.
        EXPECT_GT(Anteil(foto, "TasteOk", Qt::black), 0.3);
        EXPECT_GT(Anteil(foto, "ESC", Qt::black), 0.3);
        for (const char* nachbar :
             {"Taste0", "TastePunkt", "TasteDel", "Taste7", "Taste1", "Plus1", "Ausgabe"}) {
            const QRect box = qt::ToQRect(Kind(nachbar).Place());
            EXPECT_EQ(foto.copy(box), vorher.copy(box)) << nachbar;
        }
        // A picture far larger than any key is held at a size some key could use.
        const QSize gehalten = qt::QtPictureOf(Knopf("TasteOk").Picture())->Image().size();
        EXPECT_LE(std::max(gehalten.width(), gehalten.height()), std::min(seite, 1024));
    }
}

TEST_F(UebergrosseBilder, EinVerweigertesBildWirdGemeldetUndDieTasteZeigtIhreBeschriftung) {
    namespace fs = std::filesystem;
    const fs::path ort = standard.toStdString();
    QTemporaryDir draussen;
    ASSERT_TRUE(draussen.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_ASSETS_DIR "/Standard/OK_1024.gif"),
                            draussen.path() + "/OK_1024.gif"));
    struct Fall {
        const char* fall;
        std::function<void()> lege;
    };
    const Fall faelle[] = {
        {"a link out of the directory",
         [&] {
             fs::create_symlink(draussen.path().toStdString() + "/OK_1024.gif",
                                ort / "OK_1024.gif");
         }},
        {"a dangling link", [&] { fs::create_symlink(ort / "nirgends.gif", ort / "OK_1024.gif"); }},
        {"a loop of links",
         [&] {
             fs::create_symlink(ort / "schleife.gif", ort / "OK_1024.gif");
             fs::create_symlink(ort / "OK_1024.gif", ort / "schleife.gif");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        fs::remove(ort / "OK_1024.gif");
        fs::remove(ort / "schleife.gif");
        f.lege();
        meldungen->texte.clear();
        Erzeuge(1024);
        Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(0), Variant(9));
        const QImage foto = Foto(QStringLiteral("refused-picture"));

        EXPECT_EQ(meldungen->texte,
                  std::vector<std::string>{"Picture 'Standard\\OK_1024.gif' can not be loaded !"});
        EXPECT_EQ(qt::QtPictureOf(Knopf("TasteOk").Picture()), nullptr);
        // The key's face is not blank: its caption stands on it in the text colour.
        EXPECT_GT(Anteil(foto, "TasteOk", Qt::black), 0.005);
        EXPECT_NE(qt::QtPictureOf(Knopf("ESC").Picture()), nullptr);
    }
}

}  // namespace
}  // namespace kelvo::test
