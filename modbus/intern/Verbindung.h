#pragma once

#include <QModbusTcpClient>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Failure.h"

namespace kelvo::modbus {

// The connection to one controller, shared by all fields on it in this thread, so a screen takes
// one of the few connections a controller accepts. It connects at once and, whenever it is down,
// tries again after a pause that doubles from 250 ms up to 5 s and starts over once connected.
class Verbindung : public QObject {
    Q_OBJECT

  public:
    // The connection of this thread to the server, made when none is held yet.
    static std::shared_ptr<Verbindung> Zu(const std::string& server, uint16_t port);
    ~Verbindung() override;

    bool Verbunden() const { return client_.state() == QModbusDevice::ConnectedState; }
    // "server:port", for the descriptions of failures.
    const std::string& Name() const { return name_; }
    // The failure that Value gives while there is no connection.
    Failure Grund() const;

    // The client gives every answer the longest time any of its fields allows.
    void ErlaubeZeitlimit(std::chrono::milliseconds zeitlimit);

    // Requests on their way, or none while not connected. A reply deletes itself once finished.
    QModbusReply* Lies(uint8_t einheit, uint16_t adresse, uint16_t anzahl);
    QModbusReply* Schreibe(uint8_t einheit, uint16_t adresse, const std::vector<uint16_t>& worte);

  signals:
    void verbunden();
    // Every time the connection goes down or an attempt to connect fails.
    void getrennt();

  private:
    Verbindung(const std::string& server, uint16_t port);
    void ZustandGeaendert(QModbusDevice::State zustand);
    QModbusReply* Abgeschickt(QModbusReply* antwort);

    std::string name_;
    QModbusTcpClient client_;
    QTimer wiederholung_;
    std::chrono::milliseconds pause_;
    std::chrono::milliseconds zeitlimit_{0};
    bool warVerbunden_ = false;
    std::string fehler_;
};

}  // namespace kelvo::modbus
