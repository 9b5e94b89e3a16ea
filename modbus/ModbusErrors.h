#pragma once

#include <cstdint>

// The failures of the Modbus fields. They carry the source kModbusSource; their numbers lie above
// the platform's standard ones, so an error service can tell them apart by number alone.
namespace kelvo::modbuserrors {

inline constexpr const char* kModbusSource = "KelvoEingabemaske.Modbus";

// Value cannot be read: the connection to the controller is down.
inline constexpr int32_t kNoConnection = 20001;
// Value cannot be read yet: connected, but the first read has not been answered.
inline constexpr int32_t kNoValueYet = 20002;
// The controller answered with a Modbus exception (illegal data address and so on).
inline constexpr int32_t kRefused = 20003;
// The controller did not answer within the field's time limit.
inline constexpr int32_t kTimedOut = 20004;
// The connection broke while a request waited for its answer.
inline constexpr int32_t kConnectionLost = 20005;
// The answer could not be read as a Modbus frame.
inline constexpr int32_t kMalformedReply = 20006;
// The registers of a single hold no number (NaN or infinite).
inline constexpr int32_t kNotANumber = 20007;
// DecPoint, LimitMin and LimitMax come from the field's configuration and are not written.
inline constexpr int32_t kReadOnly = 20008;
// A write was asked for while the field's previous write still waits for its answer.
inline constexpr int32_t kBusy = 20009;
// The wait for the answer was cut short (the application quits): the outcome is unknown.
inline constexpr int32_t kWaitCutShort = 20010;
// A map file or a field description that cannot be used.
inline constexpr int32_t kInvalid = 20011;
// The controller sent a reply that does not answer the request: another transaction, protocol,
// unit or function, or a write echo of other registers. Whether a write was taken is unknown.
inline constexpr int32_t kMismatchedReply = 20012;

}  // namespace kelvo::modbuserrors
