#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "ModbusKarte.h"
#include "intern/Registerwerte.h"
#include "platform/ReadAtMost.h"
#include "platform/Trim.h"

namespace kelvo {

namespace {

constexpr const char* kSchluessel =
    "address, type, decimals, min, max, words, unit, poll, timeout, typename";

// Far beyond the fields of any screen; a larger file is no map.
constexpr std::size_t kLaengsteKarte = 1024 * 1024;

std::string Klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads one map, line by line; a field's entry is checked as a whole when the next one starts.
class Leser {
  public:
    explicit Leser(std::string name) : name_(std::move(name)) {}

    void Zeile(const std::string& roh) {
        ++zeile_;
        const std::string inhalt(Trim(std::string_view(roh).substr(0, roh.find('#')), kLineBlanks));
        if (inhalt.empty()) {
            return;
        }
        if (inhalt.front() == '[') {
            Abschnitt(inhalt);
            return;
        }
        const auto gleich = inhalt.find('=');
        if (gleich == std::string::npos) {
            Fehler("expected 'key = value' or '[field name]', not '" + inhalt + "'");
        }
        Eintrag(Klein(std::string(Trim(std::string_view(inhalt).substr(0, gleich), kLineBlanks))),
                std::string(Trim(std::string_view(inhalt).substr(gleich + 1), kLineBlanks)));
    }

    std::vector<KartenFeld> Ende() {
        Abschliessen();
        if (felder_.empty()) {
            throw Failure(modbusfehler::kUngueltig, name_ + ": names no field",
                          modbusfehler::kModbusSource);
        }
        return std::move(felder_);
    }

  private:
    // Where each key of the entry being read was given.
    struct Offen {
        KartenFeld feld;
        std::map<std::string, int> zeilen;
    };

    [[noreturn]] void Fehler(const std::string& was, int zeile = 0) const {
        throw Failure(modbusfehler::kUngueltig,
                      name_ + ":" + std::to_string(zeile ? zeile : zeile_) + ": " + was,
                      modbusfehler::kModbusSource);
    }

    void Abschnitt(const std::string& inhalt) {
        if (inhalt.back() != ']') {
            Fehler("a field's name stands in brackets: '[" + inhalt.substr(1) + "]'");
        }
        const std::string name(
            Trim(std::string_view(inhalt).substr(1, inhalt.size() - 2), kLineBlanks));
        if (name.empty()) {
            Fehler("a field needs a name between the brackets");
        }
        Abschliessen();
        if (const auto vorher = namen_.find(name); vorher != namen_.end()) {
            Fehler("field '" + name + "' is named twice (first on line " +
                   std::to_string(vorher->second) + ")");
        }
        namen_.emplace(name, zeile_);
        offen_.emplace();
        offen_->feld.name = name;
        offen_->feld.zeile = zeile_;
        offen_->feld.variable = vorgaben_;
    }

    void Eintrag(const std::string& schluessel, const std::string& wert) {
        static const std::vector<std::string> fuerAlle = {"words", "unit", "poll", "timeout",
                                                          "typename"};
        static const std::vector<std::string> nurFeld = {"address", "type", "decimals", "min",
                                                         "max"};
        const bool allgemein =
            std::find(fuerAlle.begin(), fuerAlle.end(), schluessel) != fuerAlle.end();
        const bool feldweise =
            std::find(nurFeld.begin(), nurFeld.end(), schluessel) != nurFeld.end();
        if (!allgemein && !feldweise) {
            Fehler("unknown key '" + schluessel + "' (" + kSchluessel + ")");
        }
        if (wert.empty()) {
            Fehler("'" + schluessel + "' has no value");
        }
        if (!offen_ && feldweise) {
            Fehler("'" + schluessel + "' belongs to a field: give it under the field's [name]");
        }
        if (offen_) {
            const auto [vorher, neu] = offen_->zeilen.emplace(schluessel, zeile_);
            if (!neu) {
                Fehler("'" + schluessel + "' is given twice for field '" + offen_->feld.name +
                       "' (first on line " + std::to_string(vorher->second) + ")");
            }
        }
        Setze(offen_ ? offen_->feld.variable : vorgaben_, schluessel, wert);
    }

    void Setze(ModbusVariable& v, const std::string& schluessel, const std::string& wert) {
        if (schluessel == "address") {
            v.adresse = static_cast<uint16_t>(Ganzzahl(schluessel, wert, 0, 65535));
        } else if (schluessel == "type") {
            v.typ = Typ(wert);
        } else if (schluessel == "decimals") {
            v.decPoint = static_cast<int16_t>(Ganzzahl(schluessel, wert, 0, 9));
        } else if (schluessel == "min") {
            v.limitMin = Zahl(schluessel, wert);
        } else if (schluessel == "max") {
            v.limitMax = Zahl(schluessel, wert);
        } else if (schluessel == "words") {
            v.wortfolge = Folge(wert);
        } else if (schluessel == "unit") {
            v.einheit = static_cast<uint8_t>(Ganzzahl(schluessel, wert, 0, 255));
        } else if (schluessel == "poll") {
            v.abfrage = std::chrono::milliseconds(Ganzzahl(schluessel, wert, 10, 3600000));
        } else if (schluessel == "timeout") {
            v.zeitlimit = std::chrono::milliseconds(Ganzzahl(schluessel, wert, 1, 60000));
        } else {
            v.typName = wert;
        }
    }

    long Ganzzahl(const std::string& schluessel, const std::string& text, long von, long bis) {
        long zahl = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
        if (fehler == std::errc::invalid_argument || ende != text.data() + text.size()) {
            Fehler(schluessel + " '" + text + "' is not a whole number");
        }
        if (fehler == std::errc::result_out_of_range || zahl < von || zahl > bis) {
            Fehler(schluessel + " " + text + " is out of range (" + std::to_string(von) + " to " +
                   std::to_string(bis) + ")");
        }
        return zahl;
    }

    double Zahl(const std::string& schluessel, const std::string& text) {
        double zahl = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
        if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(zahl)) {
            Fehler(schluessel + " '" + text + "' is not a number (with a point as decimal point)");
        }
        return zahl;
    }

    VarType Typ(const std::string& text) {
        const std::string name = Klein(text);
        if (name == "int16" || name == "2") {
            return VarType::I2;
        }
        if (name == "int32" || name == "3") {
            return VarType::I4;
        }
        if (name == "single" || name == "4") {
            return VarType::R4;
        }
        Fehler("unknown type '" + text + "' (int16, int32 or single, or their codes 2, 3, 4)");
    }

    Wortfolge Folge(const std::string& text) {
        const std::string name = Klein(text);
        if (name == "high-first") {
            return Wortfolge::HoheZuerst;
        }
        if (name == "low-first") {
            return Wortfolge::NiedrigeZuerst;
        }
        Fehler("unknown word order '" + text + "' (high-first or low-first)");
    }

    // The checks that need the whole entry.
    void Abschliessen() {
        if (!offen_) {
            return;
        }
        const Offen eintrag = std::move(*offen_);
        offen_.reset();
        const std::string& name = eintrag.feld.name;
        for (const char* pflicht : {"address", "type", "min", "max"}) {
            if (!eintrag.zeilen.count(pflicht)) {
                Fehler("field '" + name + "' has no " + pflicht, eintrag.feld.zeile);
            }
        }
        const ModbusVariable& v = eintrag.feld.variable;
        if (Registeranzahl(v.typ) == 2 && v.adresse == 65535) {
            Fehler("address 65535 leaves no room for the second register of field '" + name +
                       "' (0 to 65534 for two registers)",
                   eintrag.zeilen.at("address"));
        }
        if (v.limitMin > v.limitMax) {
            Fehler("min is above max in field '" + name + "'",
                   std::max(eintrag.zeilen.at("min"), eintrag.zeilen.at("max")));
        }
        const std::pair<const char*, double> grenzen[] = {{"min", v.limitMin}, {"max", v.limitMax}};
        for (const auto& [grenze, wert] : grenzen) {
            if (const auto fehler = modbus::Ausserhalb(v, wert)) {
                Fehler(std::string(grenze) + " " + *fehler + " in field '" + name + "'",
                       eintrag.zeilen.at(grenze));
            }
        }
        felder_.push_back(eintrag.feld);
    }

    std::string name_;
    int zeile_ = 0;
    ModbusVariable vorgaben_;
    std::optional<Offen> offen_;
    std::map<std::string, int> namen_;
    std::vector<KartenFeld> felder_;
};

}  // namespace

std::vector<KartenFeld> LiesKarte(std::istream& text, const std::string& name) {
    const BoundedText gelesen = ReadAtMost(text, kLaengsteKarte);
    if (gelesen.state != BoundedText::State::Whole) {
        throw Failure(modbusfehler::kUngueltig,
                      name + (gelesen.state == BoundedText::State::TooLong
                                  ? ": longer than a map may be (1 MiB)"
                                  : ": could not be read to its end"),
                      modbusfehler::kModbusSource);
    }
    Leser leser(name);
    std::istringstream ein(gelesen.text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        leser.Zeile(zeile);
    }
    return leser.Ende();
}

std::vector<KartenFeld> LiesKarte(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    if (!ein) {
        throw Failure(failure::kFileNotFound, "Map file '" + datei.string() + "' not found",
                      modbusfehler::kModbusSource);
    }
    return LiesKarte(ein, datei.string());
}

}  // namespace kelvo
