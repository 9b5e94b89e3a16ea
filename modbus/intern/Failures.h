#pragma once

#include <chrono>
#include <string>

#include "platform/Failure.h"

// The failures of one request. `what` names the request ("the write of register 100 of unit 1"),
// `server` the controller ("192.0.2.10:502").
namespace kelvo::modbus {

// The words of the Modbus protocol for an exception code: "illegal data address (Modbus
// exception 2)".
std::string ExceptionText(int code);

Failure Refused(const std::string& what, const std::string& server, int code);
Failure TimedOut(const std::string& what, const std::string& server,
                 std::chrono::milliseconds deadline);
Failure Lost(const std::string& what, const std::string& server);
// A well-framed reply that is not the answer to the request; `why` says in what it differs.
Failure Mismatched(const std::string& what, const std::string& server, const std::string& why);
// A reply that cannot even be framed.
Failure Unusable(const std::string& what, const std::string& server, const std::string& why);

}  // namespace kelvo::modbus
