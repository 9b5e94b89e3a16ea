#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "KelvoEingabemaskeQt.h"
#include "control/WertFeld.h"
#include "dienste/HostDienste.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedKey.h"
#include "painted/PaintedLabel.h"
#include "painted/PaintedPictureBox.h"
#include "painted/QtGeometry.h"

// Texts of widgets show as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace kelvo::test {

// Runs the event loop until the condition holds; false if it never comes to hold. The bound only
// keeps a broken test from hanging.
bool Warte(const std::function<bool()>& bis, int hoechstensMs = 10000);

// What the keypad does with an input comes once Qt has delivered it: lets it come now.
void Nachgereicht();

// The painted back end of a keypad widget, with its items.
painted::PaintedBackend& FensterVon(const KelvoEingabemaskeQt& keypad);

// A message box that closes at once and keeps the texts it was given.
class MerkendeMeldung : public MessageBox {
  public:
    void Show(const std::string& text) override { texte.push_back(text); }
    std::vector<std::string> texte;
};

// A keypad widget on the offscreen screen with the ready host services: pictures from the
// project's assets, parameters from `parameter`, error reports into `berichte`.
class QtPrueffeld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the keypad at the given screen width (the host parameter "parameter<.aufloesung>"),
    // in place of the one made before; on the host window `eltern` if one is given.
    KelvoEingabemaskeQt& Erzeuge(int aufloesung = 1280, QWidget* eltern = nullptr);
    // Binds a field of type "KTRVAROUT" with these members, starts the keypad and shows it.
    std::shared_ptr<WertFeld> Oeffne(Variant value, Variant decPoint, Variant min, Variant max);

    // The painted back end of the keypad, and its children by name.
    painted::PaintedBackend& Fenster() const;
    painted::PaintedKey& Knopf(const char* name) const;
    painted::PaintedLabel& Etikett(const char* name) const;
    painted::PaintedPictureBox& Bildfeld(const char* name) const;
    QString Anzeige() const { return QString::fromStdString(Etikett("Ausgabe").Text()); }
    // The middle of a child, where a finger touches it.
    QPoint Mitte(const char* name) const;
    // A touch on a key: press and release in its middle, through the window system.
    void Tippe(const char* name) const;
    // Two quick touches, as the window system reports a double click.
    void Doppeltippe(const char* name) const;
    // The finger down on a key, and up again.
    void Halte(const char* name) const;
    void Lasse(const char* name) const;
    // The held finger moves to a point given in the key's own coordinates.
    void Gleite(const char* name, QPoint wohin) const;

    // Signals of the keypad in the order they came: "Aenderung", "Fertig".
    std::vector<std::string> signale;
    std::shared_ptr<MerkendeMeldung> meldungen = std::make_shared<MerkendeMeldung>();
    std::shared_ptr<std::vector<std::string>> berichte =
        std::make_shared<std::vector<std::string>>();
    TabellenParameterDienst::Tabelle parameter;
    std::filesystem::path bilder = KELVO_ASSETS_DIR;
    QPointer<KelvoEingabemaskeQt> maske;
};

}  // namespace kelvo::test
