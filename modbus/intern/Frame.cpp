/*
 * Turns requests into Modbus TCP frames and checks the frames that come back. ReadRequest() and
 * WriteRequest() leave the transaction id at 0, so the sender must set it before Encode(). On the
 * way in, SizeOfFrame() has to report a complete frame before Judge() may look at it, because
 * Judge() reads the header without checking its length.
 */
#include "intern/Frame.h"

namespace kelvo::modbus {

namespace {

// Bytes 0-1 hold the transaction id, 2-3 the protocol id, 4-5 the length and 6 the unit id; the
// PDU starts at 7.
constexpr size_t kHeader = 7;
// The length field counts the unit id and the PDU, which Modbus caps at 253 bytes.
constexpr size_t kShortestLength = 2;
constexpr size_t kLongestLength = 254;
constexpr uint8_t kExceptionBit = 0x80;

void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// The caller makes sure that both bytes exist; the high byte comes first on the wire, so 0x01 0x02
// reads as 258.
uint16_t Get16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

std::string Instead(const char* what, unsigned got, unsigned wanted) {
    return std::string(what) + " " + std::to_string(got) + " instead of " + std::to_string(wanted);
}

Verdict Mismatch(std::string why) {
    return {Verdict::Kind::Mismatch, {}, 0, std::move(why)};
}

}  // namespace

Request ReadRequest(uint8_t unit, uint16_t address, uint16_t count) {
    return {0, unit, Function::ReadHoldingRegisters, address, count, {}};
}

// The number of words alone picks the function, and with it the layout that Encode() writes and
// the echo that Judge() expects.
Request WriteRequest(uint8_t unit, uint16_t address, std::vector<uint16_t> words) {
    const auto count = static_cast<uint16_t>(words.size());
    const Function function =
        count == 1 ? Function::WriteSingleRegister : Function::WriteMultipleRegisters;
    return {0, unit, function, address, count, std::move(words)};
}

// The PDU is built first because the header needs its size. A read of 2 registers at address 100
// has a PDU of 5 bytes, so the length field is 6 (the unit id included) and the frame 12 bytes
// long.
std::vector<uint8_t> Encode(const Request& request) {
    std::vector<uint8_t> pdu{static_cast<uint8_t>(request.function)};
    Put16(pdu, request.address);
    switch (request.function) {
        case Function::ReadHoldingRegisters:
            Put16(pdu, request.count);
            break;
        case Function::WriteSingleRegister:
            Put16(pdu, request.words.at(0));
            break;
        case Function::WriteMultipleRegisters:
            Put16(pdu, request.count);
            // The byte count is a single byte, so the caller has to keep to at most 127 words.
            pdu.push_back(static_cast<uint8_t>(2 * request.words.size()));
            for (const uint16_t word : request.words) {
                Put16(pdu, word);
            }
            break;
    }
    std::vector<uint8_t> frame;
    Put16(frame, request.transaction);
    Put16(frame, 0);
    Put16(frame, static_cast<uint16_t>(pdu.size() + 1));
    frame.push_back(request.unit);
    frame.insert(frame.end(), pdu.begin(), pdu.end());
    return frame;
}

FrameSize SizeOfFrame(std::span<const uint8_t> received) {
    if (received.size() < kHeader) {
        return {};
    }
    const size_t length = Get16(received, 4);
    if (length < kShortestLength || length > kLongestLength) {
        return {FrameSize::State::Broken, length};
    }
    // The length field leaves out the six bytes up to and including itself: a length of 7 makes a
    // frame of 13 bytes.
    const size_t bytes = 6 + length;
    if (received.size() < bytes) {
        return {};
    }
    return {FrameSize::State::Complete, bytes};
}

// Needs a frame that SizeOfFrame() found complete. Its minimum length of 2 guarantees the unit id
// and one PDU byte, so pdu[0] exists; anything further is checked before it is read.
Verdict Judge(const Request& request, std::span<const uint8_t> frame) {
    const uint16_t transaction = Get16(frame, 0);
    if (transaction != request.transaction) {
        return Mismatch(Instead("transaction id", transaction, request.transaction));
    }
    if (const uint16_t protocol = Get16(frame, 2); protocol != 0) {
        return Mismatch(Instead("protocol id", protocol, 0));
    }
    if (frame[6] != request.unit) {
        return Mismatch(Instead("unit id", frame[6], request.unit));
    }
    const std::span<const uint8_t> pdu = frame.subspan(kHeader);
    const auto function = static_cast<uint8_t>(request.function);
    // A refusal carries the request's function with the top bit set, 0x83 for function 3, so it is
    // looked for before the plain function is compared.
    if (pdu[0] == (function | kExceptionBit)) {
        if (pdu.size() != 2) {
            return Mismatch("an exception of " + std::to_string(pdu.size()) +
                            " bytes instead of 2");
        }
        return {Verdict::Kind::Refused, {}, pdu[1], {}};
    }
    if (pdu[0] != function) {
        return Mismatch(Instead("function", pdu[0], function));
    }
    switch (request.function) {
        case Function::ReadHoldingRegisters: {
            const size_t wanted = 2u * request.count;
            if (pdu.size() < 2 || pdu[1] != wanted) {
                return Mismatch(Instead("byte count", pdu.size() < 2 ? 0u : pdu[1],
                                        static_cast<unsigned>(wanted)));
            }
            // The byte count and the bytes really present are checked separately. For 2 registers
            // the count must be 4 and the PDU 6 bytes; only then does the loop read at offsets 2
            // and 4.
            if (pdu.size() != 2 + wanted) {
                return Mismatch(std::to_string(pdu.size() - 2) +
                                " bytes of registers where the byte count says " +
                                std::to_string(wanted));
            }
            Verdict answered{Verdict::Kind::Answered, {}, 0, {}};
            for (size_t i = 0; i < request.count; ++i) {
                answered.words.push_back(Get16(pdu, 2 + 2 * i));
            }
            return answered;
        }
        case Function::WriteSingleRegister:
        case Function::WriteMultipleRegisters: {
            if (pdu.size() != 5) {
                return Mismatch("an echo of " + std::to_string(pdu.size()) + " bytes instead of 5");
            }
            if (const uint16_t address = Get16(pdu, 1); address != request.address) {
                return Mismatch(Instead("register", address, request.address));
            }
            // The same two bytes mean different things: the written value for function 6, the
            // number of registers for function 16.
            const uint16_t echoed = Get16(pdu, 3);
            if (request.function == Function::WriteSingleRegister) {
                if (echoed != request.words.at(0)) {
                    return Mismatch(Instead("value", echoed, request.words.at(0)));
                }
            } else if (echoed != request.count) {
                return Mismatch(Instead("a count of", echoed, request.count));
            }
            return {Verdict::Kind::Answered, {}, 0, {}};
        }
    }
    // Reached only when the request's function is none of the enumerators, as each case above
    // returns.
    return Mismatch("an unknown request");
}

}  // namespace kelvo::modbus
