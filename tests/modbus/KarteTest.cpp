#include <gtest/gtest.h>

#include <sstream>

#include "AmRegler.h"
#include "ModbusMap.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

using namespace modbuserrors;

std::vector<MapField> Lies(const std::string& text) {
    std::istringstream ein(text);
    return ReadMap(ein, "screen.map");
}

TEST(Karte, NenntDieFelderMitIhrenRegisternUndDenVorgabenDavor) {
    const auto karte = Lies(
        "# the demo machine\n"
        "poll = 250\n"
        "timeout = 800   # ms\n"
        "unit = 3\n"
        "\n"
        "[Temperature setpoint]\n"
        "address = 100\n"
        "type = int32\n"
        "words = low-first\n"
        "decimals = 1\n"
        "min = 0\n"
        "max = 250\n"
        "[Feed rate]\n"
        "ADDRESS = 104\n"
        "type = 4\n"
        "min = 0.5\n"
        "max = 99.99\n"
        "unit = 7\n"
        "typename = KTRVARIN\n");
    ASSERT_EQ(karte.size(), 2u);
    const MapField& temperatur = karte[0];
    EXPECT_EQ(temperatur.name, "Temperature setpoint");
    EXPECT_EQ(temperatur.line, 6);
    EXPECT_EQ(temperatur.variable.address, 100);
    EXPECT_EQ(temperatur.variable.type, VarType::I4);
    EXPECT_EQ(temperatur.variable.wordOrder, WordOrder::LowFirst);
    EXPECT_EQ(temperatur.variable.decPoint, 1);
    EXPECT_EQ(temperatur.variable.limitMax, 250);
    EXPECT_EQ(temperatur.variable.unit, 3);
    EXPECT_EQ(temperatur.variable.poll, std::chrono::milliseconds(250));
    EXPECT_EQ(temperatur.variable.timeout, std::chrono::milliseconds(800));
    EXPECT_TRUE(temperatur.variable.server.empty());
    const MapField& vorschub = karte[1];
    EXPECT_EQ(vorschub.variable.type, VarType::R4);
    EXPECT_EQ(vorschub.variable.wordOrder, WordOrder::HighFirst);
    EXPECT_EQ(vorschub.variable.decPoint, 0);
    EXPECT_EQ(vorschub.variable.limitMin, 0.5);
    EXPECT_EQ(vorschub.variable.unit, 7);
    EXPECT_EQ(vorschub.variable.typeName, "KTRVARIN");
}

struct Schlecht {
    const char* name;
    std::string text;
    const char* meldung;
};

const std::string kKopf = "poll = 500\n[Offset]\n";  // lines 1 and 2
const std::string kRest = "min = 0\nmax = 10\n";

TEST(Karte, EineSchlechteKarteNenntDieZeileUndBindetNichts) {
    const Schlecht faelle[] = {
        {"unknown type", kKopf + "address = 5\ntype = int8\n" + kRest,
         "screen.map:4: unknown type 'int8' (int16, int32 or single, or their codes 2, 3, 4)"},
        {"missing address", kKopf + "type = int16\n" + kRest + "[Other]\n",
         "screen.map:2: field 'Offset' has no address"},
        {"missing address at the end", kKopf + "type = int16\n" + kRest,
         "screen.map:2: field 'Offset' has no address"},
        {"address out of range", kKopf + "address = 65536\ntype = int16\n" + kRest,
         "screen.map:3: address 65536 is out of range (0 to 65535)"},
        {"negative address", kKopf + "address = -1\ntype = int16\n" + kRest,
         "screen.map:3: address -1 is out of range (0 to 65535)"},
        {"no room for the second register", kKopf + "address = 65535\ntype = single\n" + kRest,
         "screen.map:3: address 65535 leaves no room for the second register of field 'Offset' "
         "(0 to 65534 for two registers)"},
        {"duplicate name",
         kKopf + "address = 1\ntype = int16\n" + kRest + "[Speed]\naddress = 2\ntype = int16\n" +
             kRest + "[ Offset ]\naddress = 3\ntype = int16\n" + kRest,
         "screen.map:12: field 'Offset' is named twice (first on line 2)"},
        {"address not a number", kKopf + "address = 1O\ntype = int16\n" + kRest,
         "screen.map:3: address '1O' is not a whole number"},
        {"unknown key", kKopf + "adress = 1\n", "screen.map:3: unknown key 'adress' (address,"},
        {"key twice", kKopf + "address = 1\naddress = 2\n",
         "screen.map:4: 'address' is given twice for field 'Offset' (first on line 3)"},
        {"field key before any field", "address = 1\n",
         "screen.map:1: 'address' belongs to a field"},
        {"no key and value", kKopf + "address 1\n",
         "screen.map:3: expected 'key = value' or '[field name]', not 'address 1'"},
        {"min above max", kKopf + "address = 1\ntype = int16\nmin = 5\nmax = 1\n",
         "screen.map:6: min is above max in field 'Offset'"},
        {"limit with a comma", kKopf + "address = 1\ntype = int16\nmin = 0,5\n",
         "screen.map:5: min '0,5' is not a number (with a point as decimal point)"},
        {"unknown word order", "words = middle\n",
         "screen.map:1: unknown word order 'middle' (high-first or low-first)"},
        {"unit out of range", "unit = 256\n", "screen.map:1: unit 256 is out of range (0 to 255)"},
        {"empty name", "[ ]\n", "screen.map:1: a field needs a name between the brackets"},
        {"no field", "poll = 100\n", "screen.map: names no field"},
        {"int16 limit beyond the register",
         kKopf + "address = 1\ntype = int16\nmin = 0\nmax = 1e9\n",
         "screen.map:6: max 1e+09 is beyond what an int16 holds (-32768 to 32767) in field "
         "'Offset'"},
        {"int16 limit beyond the register with its decimal",
         kKopf + "address = 1\ntype = int16\ndecimals = 1\nmin = -3276.9\nmax = 0\n",
         "screen.map:6: min -3276.9 is beyond what an int16 with 1 decimal holds (-3276.8 to "
         "3276.7) in field 'Offset'"},
        {"int32 limit beyond the registers with their decimals",
         kKopf + "address = 1\ntype = int32\ndecimals = 2\nmin = 0\nmax = 3e7\n",
         "screen.map:7: max 3e+07 is beyond what an int32 with 2 decimals holds (-21474836.48 to "
         "21474836.47) in field 'Offset'"},
        {"single limit beyond a single",
         kKopf + "address = 1\ntype = single\nmin = -1e39\nmax = 0\n",
         "screen.map:5: min -1e+39 is beyond what a single holds (-3.4028235e+38 to "
         "3.4028235e+38) in field 'Offset'"},
        {"longer than a map may be",
         kKopf + "address = 1\ntype = int16\n" + kRest + std::string(1024 * 1024, '#'),
         "screen.map: longer than a map may be (1 MiB)"},
    };
    for (const Schlecht& fall : faelle) {
        try {
            Lies(fall.text);
            ADD_FAILURE() << fall.name << ": read";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), kInvalid) << fall.name;
            EXPECT_EQ(f.Source(), kModbusSource) << fall.name;
            EXPECT_EQ(f.Description().rfind(fall.meldung, 0), 0u)
                << fall.name << ": " << f.Description();
        }
    }
}

TEST(Karte, GrenzenAmRandDessenWasDieRegisterFassenGeltenNoch) {
    const auto karte = Lies(
        "[Offset]\naddress = 1\ntype = int16\ndecimals = 1\nmin = -3276.8\nmax = 3276.7\n"
        "[Force]\naddress = 2\ntype = single\nmin = -3.4028235e38\nmax = 3.4028235e38\n"
        "[Count]\naddress = 4\ntype = int32\nmin = -2147483648\nmax = 2147483647\n");
    ASSERT_EQ(karte.size(), 3u);
    EXPECT_EQ(karte[0].variable.limitMin, -3276.8);
    EXPECT_EQ(karte[1].variable.limitMax, 3.4028235e38);
    EXPECT_EQ(karte[2].variable.limitMin, -2147483648.0);
}

TEST(Karte, EineFehlendeDateiIstNichtGefunden) {
    EXPECT_EQ(Fehlernummer([] { ReadMap(std::filesystem::path("/nonexistent/screen.map")); }),
              failure::kFileNotFound);
}

TEST_F(AmRegler, EineGebundeneKarteLiestIhreFelderVomRegler) {
    StarteRegler({"--set", "100:int32:low-first=1850", "--set", "102:int16=1200"});
    const auto karte = Lies(
        "words = low-first\n"
        "[Temperature setpoint]\naddress = 100\ntype = int32\ndecimals = 1\nmin = 0\nmax = 250\n"
        "[Spindle speed]\naddress = 102\ntype = int16\nmin = 0\nmax = 3000\n");
    const auto felder = BindMap(karte, "127.0.0.1", regler->Port());
    ASSERT_EQ(felder.size(), 2u);
    const auto& temperatur = felder.at("Temperature setpoint");
    const auto& drehzahl = felder.at("Spindle speed");
    ASSERT_TRUE(Warte([&] { return temperatur->HasValue() && drehzahl->HasValue(); }));
    EXPECT_EQ(temperatur->Get("Value"), Variant(int32_t{1850}));
    EXPECT_EQ(temperatur->Get("DecPoint"), Variant(int16_t{1}));
    EXPECT_EQ(drehzahl->Get("Value"), Variant(int16_t{1200}));
}

TEST(Karte, EineVonHandGemachteKarteMitEinemFehlerBindetKeinesIhrerFelder) {
    std::vector<MapField> karte(2);
    karte[0].name = "Gut";
    karte[1].name = "Schlecht";
    karte[1].variable.type = VarType::String;
    EXPECT_EQ(Fehlernummer([&] { BindMap(karte, "127.0.0.1", 1); }), kInvalid);
    karte[1].variable.type = VarType::I2;
    karte[1].name = "Gut";
    EXPECT_EQ(Fehlernummer([&] { BindMap(karte, "127.0.0.1", 1); }), kInvalid);
}

}  // namespace
}  // namespace kelvo::test
