#include "QtPrueffeld.h"

// Mouse input goes through the window system, which finds the key under the finger.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "common/MGlobal.h"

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

QPushButton& QtPrueffeld::Knopf(const char* name) const {
    auto* knopf = maske->findChild<QPushButton*>(name);
    if (!knopf) {
        throw std::runtime_error(std::string("no key ") + name);
    }
    return *knopf;
}

QLabel& QtPrueffeld::Etikett(const char* name) const {
    auto* etikett = maske->findChild<QLabel*>(name);
    if (!etikett) {
        throw std::runtime_error(std::string("no label ") + name);
    }
    return *etikett;
}

void QtPrueffeld::Tippe(const char* name) const {
    QTest::mouseClick(&Knopf(name), Qt::LeftButton);
}

void QtPrueffeld::Doppeltippe(const char* name) const {
    QTest::mouseDClick(&Knopf(name), Qt::LeftButton);
}

void QtPrueffeld::Halte(const char* name) const {
    QTest::mousePress(&Knopf(name), Qt::LeftButton);
}

void QtPrueffeld::Lasse(const char* name) const {
    QTest::mouseRelease(&Knopf(name), Qt::LeftButton);
}

void QtPrueffeld::Gleite(const char* name, QPoint wohin) const {
    QTest::mouseMove(&Knopf(name), wohin);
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
