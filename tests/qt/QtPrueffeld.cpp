#include "QtPrueffeld.h"

// Mouse input goes through the window system, which finds the key under the finger.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "WidgetHost.h"
#include "common/MGlobal.h"
#include "painted/PaintedKeypadInside.h"

namespace kelvo::test {

void QtPrueffeld::SetUp() {
    MGlobalZuruecksetzen();
}

void QtPrueffeld::TearDown() {
    delete maske.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MGlobalZuruecksetzen();
}

KelvoEingabemaskeQt& QtPrueffeld::Erzeuge(int aufloesung, QWidget* eltern) {
    // A keypad of its own, as on a fresh user-interface thread that reads its parameters anew.
    delete maske.data();
    MGlobalZuruecksetzen();
    signale.clear();
    parameter.insert_or_assign("parameter<.aufloesung>", Variant(std::to_string(aufloesung)));
    RegistriereDienste({.bilder = bilder,
                        .parameter = parameter,
                        .protokoll = [b = berichte](const std::string& z) { b->push_back(z); }});
    maske = new KelvoEingabemaskeQt(eltern, meldungen);
    QObject::connect(maske, &KelvoEingabemaskeQt::eingabeAenderung,
                     [this] { signale.push_back("Aenderung"); });
    QObject::connect(maske, &KelvoEingabemaskeQt::eingabeFertig,
                     [this] { signale.push_back("Fertig"); });
    return *maske;
}

std::shared_ptr<WertFeld> QtPrueffeld::Oeffne(Variant value, Variant decPoint, Variant min,
                                              Variant max) {
    auto feld = std::make_shared<WertFeld>("KTRVAROUT");
    feld->Put("Value", value);
    feld->Put("DecPoint", decPoint);
    feld->Put("LimitMin", min);
    feld->Put("LimitMax", max);
    maske->setVariable(feld);
    maske->setStart(true);
    maske->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(maske));
    return feld;
}

painted::PaintedBackend& FensterVon(const KelvoEingabemaskeQt& keypad) {
    return qt::PaintedKeypad::Inside::Backend(KelvoEingabemaskeQt::Inside::Keypad(keypad));
}

painted::PaintedBackend& QtPrueffeld::Fenster() const {
    return FensterVon(*maske);
}

painted::PaintedKey& QtPrueffeld::Knopf(const char* name) const {
    return Fenster().Named<painted::PaintedKey>(name);
}

painted::PaintedLabel& QtPrueffeld::Etikett(const char* name) const {
    return Fenster().Named<painted::PaintedLabel>(name);
}

painted::PaintedPictureBox& QtPrueffeld::Bildfeld(const char* name) const {
    return Fenster().Named<painted::PaintedPictureBox>(name);
}

QPoint QtPrueffeld::Mitte(const char* name) const {
    return qt::ToQRect(Fenster().Named<painted::PaintedItem>(name).Place()).center();
}

void Nachgereicht() {
    QCoreApplication::sendPostedEvents();
}

void QtPrueffeld::Tippe(const char* name) const {
    QTest::mouseClick(maske, Qt::LeftButton, {}, Mitte(name));
    Nachgereicht();
}

void QtPrueffeld::Doppeltippe(const char* name) const {
    QTest::mouseDClick(maske, Qt::LeftButton, {}, Mitte(name));
    Nachgereicht();
}

void QtPrueffeld::Halte(const char* name) const {
    QTest::mousePress(maske, Qt::LeftButton, {}, Mitte(name));
    Nachgereicht();
}

void QtPrueffeld::Lasse(const char* name) const {
    QTest::mouseRelease(maske, Qt::LeftButton, {}, Mitte(name));
    Nachgereicht();
}

void QtPrueffeld::Gleite(const char* name, QPoint wohin) const {
    QTest::mouseMove(
        maske, qt::ToQRect(Fenster().Named<painted::PaintedItem>(name).Place()).topLeft() + wohin);
    Nachgereicht();
}

bool Warte(const std::function<bool()>& bis, int hoechstensMs) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bis()) {
        if (uhr.elapsed() > hoechstensMs) {
            return false;
        }
        QTest::qWait(1);
    }
    return true;
}

}  // namespace kelvo::test
