#include "intern/Antwort.h"

#include <QModbusDataUnit>
#include <QModbusResponse>

#include "ModbusFehler.h"

namespace kelvo::modbus {

std::string Ausnahmetext(int code) {
    const char* name = nullptr;
    switch (code) {
        case 1:
            name = "illegal function";
            break;
        case 2:
            name = "illegal data address";
            break;
        case 3:
            name = "illegal data value";
            break;
        case 4:
            name = "server device failure";
            break;
        case 5:
            name = "acknowledge";
            break;
        case 6:
            name = "server device busy";
            break;
        case 8:
            name = "memory parity error";
            break;
        case 10:
            name = "gateway path unavailable";
            break;
        case 11:
            name = "gateway target device failed to respond";
            break;
        default:
            return "Modbus exception " + std::to_string(code);
    }
    return std::string(name) + " (Modbus exception " + std::to_string(code) + ")";
}

Failure Zeitueberschritten(const std::string& was, const std::string& server,
                           std::chrono::milliseconds zeitlimit) {
    return Failure(modbusfehler::kZeitueberschreitung,
                   "The controller at " + server + " did not answer " + was + " within " +
                       std::to_string(zeitlimit.count()) + " ms",
                   modbusfehler::kModbusSource);
}

Failure Verloren(const std::string& was, const std::string& server) {
    return Failure(
        modbusfehler::kVerbindungVerloren,
        "The connection to the controller at " + server + " was lost before it answered " + was,
        modbusfehler::kModbusSource);
}

Antwort Auswerten(const QModbusReply& antwort, const std::string& was, const std::string& server,
                  std::chrono::milliseconds zeitlimit) {
    switch (antwort.error()) {
        case QModbusDevice::NoError: {
            const QList<quint16> werte = antwort.result().values();
            return {std::vector<uint16_t>(werte.begin(), werte.end()), std::nullopt};
        }
        case QModbusDevice::ProtocolError: {
            // An exception answer carries nothing but its code; every other answer to a read or
            // write carries more. Its function code is not looked at: Qt keeps it sign-extended
            // in an enumeration that cannot hold the value.
            const QByteArray daten = antwort.rawResult().data();
            if (daten.size() == 1) {
                return {{},
                        Failure(modbusfehler::kAbgelehnt,
                                "The controller at " + server + " refused " + was + ": " +
                                    Ausnahmetext(static_cast<uint8_t>(daten[0])),
                                modbusfehler::kModbusSource)};
            }
            break;
        }
        case QModbusDevice::TimeoutError:
            return {{}, Zeitueberschritten(was, server, zeitlimit)};
        case QModbusDevice::ConnectionError:
        case QModbusDevice::ReplyAbortedError:
            return {{}, Verloren(was, server)};
        default:
            break;
    }
    return {{},
            Failure(modbusfehler::kAntwortFehlerhaft,
                    "The answer of the controller at " + server + " to " + was +
                        " could not be used: " + antwort.errorString().toStdString(),
                    modbusfehler::kModbusSource)};
}

}  // namespace kelvo::modbus
