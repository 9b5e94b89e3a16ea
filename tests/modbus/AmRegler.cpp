#include "AmRegler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>

namespace kelvo::test {

void AmRegler::SetUp() {
    Prueffeld::SetUp();
    if (const char* emulator = std::getenv("KELVO_EMULATED")) {
        GTEST_SKIP() << "AmRegler skipped under emulation: Qt starts the controller through "
                        "clone(CLONE_VM | CLONE_VFORK), which "
                     << emulator << " refuses";
    }
}

void AmRegler::TearDown() {
    maske.reset();
    feld.reset();
    regler.reset();
    // Connections let go of inside an event loop go once it is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Prueffeld::TearDown();
}

void AmRegler::StarteRegler(QStringList argumente) {
    regler.emplace(std::move(argumente));
    regler->Starte();
}

std::shared_ptr<ModbusField> AmRegler::FeldAmRegler(VarType typ, uint16_t adresse, int16_t decPoint,
                                                    double min, double max, WordOrder folge) {
    ModbusVariable v;
    v.server = "127.0.0.1";
    v.port = regler->Port();
    v.address = adresse;
    v.type = typ;
    v.wordOrder = folge;
    v.decPoint = decPoint;
    v.limitMin = min;
    v.limitMax = max;
    v.poll = std::chrono::milliseconds(100);
    v.timeout = zeitlimit;
    return ModbusField::Create(v);
}

void AmRegler::Oeffne(const std::shared_ptr<ModbusField>& modbusFeld) {
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); })) << "the field read no value";
    if (!maske) {
        Erzeuge();
    }
    feld = modbusFeld;
    maske->SetVariable(feld);
    maske->SetStartNachVorgang(true);
    fenster->Show();
}

std::shared_ptr<std::vector<Variant>> AmRegler::ValueMithoeren(WertFeld& feld) {
    auto gehoert = std::make_shared<std::vector<Variant>>();
    feld.OnWrite([gehoert](const std::string& member, const Variant& wert) {
        if (member == "Value") {
            gehoert->push_back(wert);
        }
    });
    return gehoert;
}

void AmRegler::Laufe(std::chrono::milliseconds dauer) {
    QElapsedTimer uhr;
    uhr.start();
    Warte([&] { return uhr.elapsed() >= dauer.count(); });
}

void AmRegler::TippeAmRegler(QStringList argumente) {
    StarteRegler(QStringList{"--set", "100:int16=1000"} + argumente);
    Oeffne(FeldAmRegler(VarType::I2, 100, 1, 0, 300));
    Tippe("212,5");
}

bool AmRegler::Warte(const std::function<bool()>& bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    // Wakes the loop now and then, so the condition is looked at even when nothing happens.
    QTimer wecker;
    wecker.start(20);
    while (!bedingung()) {
        if (uhr.elapsed() > 20000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace kelvo::test
