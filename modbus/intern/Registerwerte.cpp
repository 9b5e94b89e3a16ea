#include "intern/Registerwerte.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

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

// The shortest text that reads back as the number, in its own precision.
template <class Zahl>
std::string Kurz(Zahl zahl) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), zahl).ptr};
}

}  // namespace

std::optional<std::string> Ausserhalb(const ModbusVariable& variable, double grenze) {
    std::string typ;
    std::string von;
    std::string bis;
    bool drinnen = false;
    if (variable.typ == VarType::R4) {
        constexpr float kGroesste = std::numeric_limits<float>::max();
        typ = "a single";
        von = Kurz(-kGroesste);
        bis = Kurz(kGroesste);
        // A limit is the single it rounds to: up to half a step beyond the largest one, where
        // "3.4028235e38", as the range is written, lies.
        const double rand = kGroesste + std::ldexp(1.0, std::numeric_limits<float>::max_exponent -
                                                            std::numeric_limits<float>::digits - 1);
        drinnen = std::abs(grenze) < rand;
    } else {
        // The integer registers hold the value times ten to the power of DecPoint.
        const double skala = std::pow(10.0, variable.decPoint);
        const bool kurz = variable.typ == VarType::I2;
        const double unten =
            (kurz ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min()) /
            skala;
        const double oben =
            (kurz ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max()) /
            skala;
        typ = kurz ? "an int16" : "an int32";
        if (variable.decPoint > 0) {
            typ += " with " + std::to_string(variable.decPoint) +
                   (variable.decPoint == 1 ? " decimal" : " decimals");
        }
        von = Kurz(unten);
        bis = Kurz(oben);
        drinnen = grenze >= unten && grenze <= oben;
    }
    if (drinnen) {
        return std::nullopt;
    }
    return Kurz(grenze) + " is beyond what " + typ + " holds (" + von + " to " + bis + ")";
}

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
