#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The Modbus TCP frames the fields exchange with a controller: a 7-byte MBAP header (transaction
// id, protocol id 0, length of what follows, unit id) and the PDU. Only what the fields send is
// coded here: reading holding registers (function 3) and writing one (6) or several (16).
namespace kelvo::modbus {

enum class Function : uint8_t {
    ReadHoldingRegisters = 3,
    WriteSingleRegister = 6,
    WriteMultipleRegisters = 16,
};

struct Request {
    uint16_t transaction = 0;
    uint8_t unit = 1;
    Function function = Function::ReadHoldingRegisters;
    uint16_t address = 0;
    uint16_t count = 0;           // the registers read or written
    std::vector<uint16_t> words;  // what a write sends
};

// A read of `count` registers, or a write of `words`: one register with function 6, more with 16.
Request ReadRequest(uint8_t unit, uint16_t address, uint16_t count);
Request WriteRequest(uint8_t unit, uint16_t address, std::vector<uint16_t> words);

std::vector<uint8_t> Encode(const Request& request);

// How much of a received stream the frame at its start takes.
struct FrameSize {
    enum class State { Incomplete, Complete, Broken };
    State state = State::Incomplete;
    size_t bytes = 0;  // the whole frame's, once Complete; the length field's value when Broken
};
FrameSize SizeOfFrame(std::span<const uint8_t> received);

// A whole frame judged against the request it should answer.
struct Verdict {
    enum class Kind {
        Answered,  // it answers the request; a read's registers are in `words`
        Refused,   // a Modbus exception of the right function, its code in `exception`
        Mismatch,  // it does not answer the request; `why` says in what
    };
    Kind kind = Kind::Mismatch;
    std::vector<uint16_t> words;
    int exception = 0;
    std::string why;
};
Verdict Judge(const Request& request, std::span<const uint8_t> frame);

}  // namespace kelvo::modbus
