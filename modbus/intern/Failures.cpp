/*
 * Words the failures that end a single request, each with its own error code and the common Modbus
 * source. The connection picks the function by how the request ended, and passes in the request's
 * description and the controller's name, which go into the text unchanged.
 */
#include "intern/Failures.h"

#include "ModbusErrors.h"

namespace kelvo::modbus {

// Codes without a name here still give a usable text: 7 becomes "Modbus exception 7", without the
// parentheses that follow a name.
std::string ExceptionText(int code) {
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
        // Even an acknowledge ends the request as refused, since the connection turns each
        // exception reply into that failure.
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

Failure Refused(const std::string& what, const std::string& server, int code) {
    return Failure(modbuserrors::kRefused,
                   "The controller at " + server + " refused " + what + ": " + ExceptionText(code),
                   modbuserrors::kModbusSource);
}

// The text gives the deadline that was set, not the time measured, and that deadline includes any
// wait in the queue.
Failure TimedOut(const std::string& what, const std::string& server,
                 std::chrono::milliseconds deadline) {
    return Failure(modbuserrors::kTimedOut,
                   "The controller at " + server + " did not answer " + what + " within " +
                       std::to_string(deadline.count()) + " ms",
                   modbuserrors::kModbusSource);
}

// Also used for requests that were still waiting in the queue and so had never reached the
// controller.
Failure Lost(const std::string& what, const std::string& server) {
    return Failure(
        modbuserrors::kConnectionLost,
        "The connection to the controller at " + server + " was lost before it answered " + what,
        modbuserrors::kModbusSource);
}

// The reason comes from Judge(), for example "unit id 2 instead of 1".
Failure Mismatched(const std::string& what, const std::string& server, const std::string& why) {
    return Failure(
        modbuserrors::kMismatchedReply,
        "The controller at " + server + " sent a reply that does not answer " + what + ": " + why,
        modbuserrors::kModbusSource);
}

Failure Unusable(const std::string& what, const std::string& server, const std::string& why) {
    return Failure(
        modbuserrors::kMalformedReply,
        "The answer of the controller at " + server + " to " + what + " could not be used: " + why,
        modbuserrors::kModbusSource);
}

}  // namespace kelvo::modbus
