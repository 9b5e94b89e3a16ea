#include <QDir>
#include <QImage>
#include <QPixmap>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// Where the pictures of the keypad go: the build's screenshots folder, or KELVO_SCREENSHOTS.
QString Ablage() {
    const QByteArray ziel = qgetenv("KELVO_SCREENSHOTS");
    return ziel.isEmpty() ? QStringLiteral(KELVO_SCREENSHOT_DIR) : QString::fromLocal8Bit(ziel);
}

struct Aufloesung {
    int breite;       // the host's screen width
    int pixelBreite;  // the keypad's size in pixels, from the layout scaled to that width
    int pixelHoehe;
};

void PrintTo(const Aufloesung& a, std::ostream* os) {
    *os << a.breite;
}

constexpr QRgb kWeiss = 0xFFFFFFFF;
constexpr QRgb kSchatten = 0xFF808080;
constexpr QRgb kCyan = 0xFF00FFFF;
constexpr QRgb kRot = 0xFFFF0000;

class Bildschirmfoto : public QtPrueffeld, public ::testing::WithParamInterface<Aufloesung> {
  protected:
    // The keypad as it is on the screen, saved as keypad-<width>-<state>.png.
    QImage Foto(const char* zustand) {
        const QImage bild = maske->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(Ablage());
        const QString datei = QStringLiteral("%1/keypad-%2-%3.png")
                                  .arg(Ablage())
                                  .arg(GetParam().breite)
                                  .arg(QString::fromLatin1(zustand));
        EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
        return bild;
    }

    // How many pixels of a child's place on the keypad are of this colour, or like it.
    int Pixel(const QImage& bild, const char* kind, const std::function<bool(QRgb)>& wie) const {
        const QRect ort = qt::ToQRect(Fenster().Named<painted::PaintedItem>(kind).Place());
        int n = 0;
        for (int y = ort.top(); y <= ort.bottom(); ++y) {
            for (int x = ort.left(); x <= ort.right(); ++x) {
                n += wie(bild.pixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    int Pixel(const QImage& bild, const char* kind, QRgb farbe) const {
        return Pixel(bild, kind, [farbe](QRgb p) { return p == farbe; });
    }

    void Oeffne1234() {
        Erzeuge(GetParam().breite);
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    }
};

TEST_P(Bildschirmfoto, UnberuehrtHatDieGroesseDesLayoutsUndEinenErhabenenRahmen) {
    Oeffne1234();
    const QImage bild = Foto("untouched");

    EXPECT_EQ(bild.size(), QSize(GetParam().pixelBreite, GetParam().pixelHoehe));
    const int r = bild.width() - 1;
    const int u = bild.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(r - 2, 0), QPoint(0, u - 2)}) {
        EXPECT_EQ(bild.pixel(p), kWeiss) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(r, u), QPoint(r - 1, u - 1), QPoint(r, 2), QPoint(2, u)}) {
        EXPECT_EQ(bild.pixel(p), kSchatten) << p.x() << "," << p.y();
    }
    EXPECT_GT(Pixel(bild, "Ausgabe", kCyan), 0);
    EXPECT_TRUE(meldungen->texte.empty());
}

TEST_P(Bildschirmfoto, TippenZeigtDenNeuenWertAufGrau) {
    Oeffne1234();
    Tippe("Taste1");
    Tippe("Taste2");
    Tippe("Taste7");
    const QImage bild = Foto("typing");

    EXPECT_EQ(Anzeige(), "127.");
    EXPECT_EQ(Pixel(bild, "Ausgabe", kCyan), 0);
}

TEST_P(Bildschirmfoto, UeberMaxStehtInRot) {
    Erzeuge(GetParam().breite);
    Oeffne(Variant(int32_t{150000}), Variant(int16_t{2}), Variant(0), Variant(999));
    Tippe("TasteOk");
    const QImage bild = Foto("max");

    EXPECT_EQ(Etikett("Warnung").Text(), "> max");
    EXPECT_TRUE(Etikett("Warnung").Shown());
    EXPECT_GT(Pixel(bild, "Warnung", kRot), 0);
    EXPECT_GT(Pixel(bild, "Ausgabe", kRot), 0);
}

TEST_P(Bildschirmfoto, GesperrtZeigtDieWarnungUndNurEscIstFrei) {
    parameter.insert_or_assign("parameter<.fph_vor>", Variant("True"));
    parameter.insert_or_assign("Ch1.T_zyk_linie<.mw_keineeing>", Variant("True"));
    Oeffne1234();
    const QImage bild = Foto("locked");

    ASSERT_TRUE(Bildfeld("Eingabe").Shown());
    // The warning picture's yellow stands in front of the grey keys.
    const auto gelb = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 150 && qBlue(p) < 100; };
    EXPECT_GT(Pixel(bild, "Eingabe", gelb), qt::ToQRect(Bildfeld("Eingabe").Place()).width());
    for (const char* knopf : {"Taste7", "TasteOk", "Plus1", "TasteDel"}) {
        EXPECT_FALSE(Knopf(knopf).Enabled()) << knopf;
    }
    EXPECT_TRUE(Knopf("ESC").Enabled());
}

// A negative value below its limit: the warning "< min" lies over the display's left part, and
// the value is fitted into the room right of it, so its sign and every digit show.
TEST_P(Bildschirmfoto, UnterMinZeigtVorzeichenUndAlleZiffernNebenDerWarnung) {
    Erzeuge(GetParam().breite);
    Oeffne(Variant(int32_t{-1234567}), Variant(int16_t{2}), Variant(-999), Variant(999));
    Tippe("TasteOk");
    const QImage bild = Foto("min");

    const auto& warnung = Etikett("Warnung");
    const auto& ausgabe = Etikett("Ausgabe");
    ASSERT_TRUE(warnung.Shown());
    ASSERT_EQ(warnung.Text(), "< min");
    ASSERT_EQ(ausgabe.Text(), "-12345.67");
    ASSERT_TRUE(qt::ToQRect(warnung.Place()).intersects(qt::ToQRect(ausgabe.Place())));
    // Beside the warning, the red of the value stands in nine runs of columns, one per character
    // of "-12345.67", and keeps clear of the warning's edge.
    const QRect ort = qt::ToQRect(ausgabe.Place());
    int laeufe = 0;
    bool imLauf = false;
    int erste = -1;
    for (int x = qt::ToQRect(warnung.Place()).right() + 1; x <= ort.right(); ++x) {
        bool rot = false;
        for (int y = ort.top(); y <= ort.bottom() && !rot; ++y) {
            rot = bild.pixel(x, y) == kRot;
        }
        if (rot && !imLauf) {
            ++laeufe;
            erste = erste < 0 ? x : erste;
        }
        imLauf = rot;
    }
    EXPECT_EQ(laeufe, 9);
    EXPECT_GT(erste, qt::ToQRect(warnung.Place()).right() + 1);
}

INSTANTIATE_TEST_SUITE_P(Aufloesungen, Bildschirmfoto,
                         ::testing::Values(Aufloesung{800, 172, 363}, Aufloesung{1024, 220, 466},
                                           Aufloesung{1280, 275, 622}));

}  // namespace
}  // namespace kelvo::test
