#include "intern/Verbindung.h"

#include <QModbusDataUnit>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <map>

#include "ModbusFehler.h"

namespace kelvo::modbus {

namespace {

constexpr std::chrono::milliseconds kErstePause{250};
constexpr std::chrono::milliseconds kLaengstePause{5000};

}  // namespace

std::shared_ptr<Verbindung> Verbindung::Zu(const std::string& server, uint16_t port) {
    thread_local std::map<std::string, std::weak_ptr<Verbindung>> gehalten;
    const std::string name = server + ":" + std::to_string(port);
    if (auto da = gehalten[name].lock()) {
        return da;
    }
    // Let go of while an event loop runs, the connection may be inside one of its own signals:
    // it goes once that is over.
    auto neu = std::shared_ptr<Verbindung>(new Verbindung(server, port), [](Verbindung* v) {
        if (QThread::currentThread()->loopLevel() > 0) {
            v->deleteLater();
        } else {
            delete v;
        }
    });
    gehalten[name] = neu;
    return neu;
}

Verbindung::Verbindung(const std::string& server, uint16_t port)
    : name_(server + ":" + std::to_string(port)), pause_(kErstePause) {
    client_.setConnectionParameter(QModbusDevice::NetworkAddressParameter,
                                   QString::fromStdString(server));
    client_.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
    // A request that got no answer is the operator's to repeat, not ours.
    client_.setNumberOfRetries(0);
    wiederholung_.setSingleShot(true);
    connect(&wiederholung_, &QTimer::timeout, this, [this] { client_.connectDevice(); });
    connect(&client_, &QModbusDevice::errorOccurred, this,
            [this] { fehler_ = client_.errorString().toStdString(); });
    connect(&client_, &QModbusDevice::stateChanged, this, &Verbindung::ZustandGeaendert);
    client_.connectDevice();
}

Verbindung::~Verbindung() {
    client_.disconnect(this);
    client_.disconnectDevice();
}

Failure Verbindung::Grund() const {
    std::string text = "No connection to the controller at " + name_;
    if (!fehler_.empty()) {
        text += ": " + fehler_;
    }
    return Failure(modbusfehler::kKeineVerbindung, text, modbusfehler::kModbusSource);
}

void Verbindung::ErlaubeZeitlimit(std::chrono::milliseconds zeitlimit) {
    zeitlimit_ = std::max(zeitlimit_, zeitlimit);
    client_.setTimeout(static_cast<int>(zeitlimit_.count()));
}

void Verbindung::ZustandGeaendert(QModbusDevice::State zustand) {
    if (zustand == QModbusDevice::ConnectedState) {
        warVerbunden_ = true;
        fehler_.clear();
        pause_ = kErstePause;
        emit verbunden();
        return;
    }
    if (zustand != QModbusDevice::UnconnectedState) {
        return;
    }
    if (warVerbunden_ && fehler_.empty()) {
        fehler_ = "the connection was closed";
    }
    warVerbunden_ = false;
    if (!wiederholung_.isActive()) {
        wiederholung_.start(pause_);
        pause_ = std::min(pause_ * 2, kLaengstePause);
    }
    emit getrennt();
}

QModbusReply* Verbindung::Abgeschickt(QModbusReply* antwort) {
    if (!antwort) {
        return nullptr;
    }
    if (antwort->isFinished()) {
        antwort->deleteLater();
    } else {
        connect(antwort, &QModbusReply::finished, antwort, &QObject::deleteLater);
    }
    return antwort;
}

QModbusReply* Verbindung::Lies(uint8_t einheit, uint16_t adresse, uint16_t anzahl) {
    if (!Verbunden()) {
        return nullptr;
    }
    return Abgeschickt(client_.sendReadRequest(
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, adresse, anzahl), einheit));
}

QModbusReply* Verbindung::Schreibe(uint8_t einheit, uint16_t adresse,
                                   const std::vector<uint16_t>& worte) {
    if (!Verbunden()) {
        return nullptr;
    }
    QModbusDataUnit einheitDaten(QModbusDataUnit::HoldingRegisters, adresse,
                                 QList<quint16>(worte.begin(), worte.end()));
    return Abgeschickt(client_.sendWriteRequest(einheitDaten, einheit));
}

}  // namespace kelvo::modbus
