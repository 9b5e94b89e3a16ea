#pragma once

#include <QModbusReply>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Failure.h"

namespace kelvo::modbus {

// What a finished reply brought: the registers, or the failure that tells the operator why not.
struct Antwort {
    std::vector<uint16_t> worte;
    std::optional<Failure> fehler;
};

// `was` names the request for the failure's description ("the write of register 100"),
// `server` the controller, `zeitlimit` how long it had to answer.
Antwort Auswerten(const QModbusReply& antwort, const std::string& was, const std::string& server,
                  std::chrono::milliseconds zeitlimit);

// The words of the Modbus protocol for an exception code: "illegal data address (exception 2)".
std::string Ausnahmetext(int code);

// The failure of a request that got no answer in time, or whose connection broke meanwhile.
Failure Zeitueberschritten(const std::string& was, const std::string& server,
                           std::chrono::milliseconds zeitlimit);
Failure Verloren(const std::string& was, const std::string& server);

}  // namespace kelvo::modbus
