#include "intern/Registerwerte.h"

#include <bit>
#include <cmath>

#include "ModbusFehler.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo::modbus {

namespace {

// Texts written by a host carry the point as decimal separator.
constexpr const char* kPunkt = ".";

std::vector<uint16_t> Paar(uint32_t bits, Wortfolge folge) {
    const auto hoch = static_cast<uint16_t>(bits >> 16);
    const auto tief = static_cast<uint16_t>(bits & 0xFFFF);
    if (folge == Wortfolge::HoheZuerst) {
        return {hoch, tief};
    }
    return {tief, hoch};
}

uint32_t Bits(std::span<const uint16_t> worte, Wortfolge folge) {
    const uint32_t erstes = worte[0];
    const uint32_t zweites = worte[1];
    return folge == Wortfolge::HoheZuerst ? (erstes << 16) | zweites : (zweites << 16) | erstes;
}

}  // namespace

std::vector<uint16_t> Worte(const ModbusVariable& variable, const Variant& wert) {
    switch (variable.typ) {
        case VarType::I2:
            return {std::bit_cast<uint16_t>(ToI2(wert, kPunkt))};
        case VarType::I4:
            return Paar(std::bit_cast<uint32_t>(ToI4(wert, kPunkt)), variable.wortfolge);
        case VarType::R4: {
            const float zahl = ToR4(wert, kPunkt);
            if (!std::isfinite(zahl)) {
                throw Failure(failure::kOverflow);
            }
            return Paar(std::bit_cast<uint32_t>(zahl), variable.wortfolge);
        }
        default:
            throw Failure(failure::kTypeMismatch);
    }
}

Variant Wert(const ModbusVariable& variable, std::span<const uint16_t> worte) {
    if (worte.size() != static_cast<size_t>(Registeranzahl(variable.typ))) {
        throw Failure(modbusfehler::kAntwortFehlerhaft,
                      "The controller answered with " + std::to_string(worte.size()) +
                          " registers instead of " + std::to_string(Registeranzahl(variable.typ)),
                      modbusfehler::kModbusSource);
    }
    switch (variable.typ) {
        case VarType::I2:
            return Variant(std::bit_cast<int16_t>(worte[0]));
        case VarType::I4:
            return Variant(std::bit_cast<int32_t>(Bits(worte, variable.wortfolge)));
        default: {
            const float zahl = std::bit_cast<float>(Bits(worte, variable.wortfolge));
            if (!std::isfinite(zahl)) {
                throw Failure(modbusfehler::kKeineZahl,
                              "Register " + std::to_string(variable.adresse) +
                                  " and the next hold no number as a single",
                              modbusfehler::kModbusSource);
            }
            return Variant(zahl);
        }
    }
}

}  // namespace kelvo::modbus
