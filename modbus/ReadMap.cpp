/*
 * Turns the text of a map into a list of fields, stopping with an exception at the first fault.
 * ReadMap takes in the whole text under a size limit and hands it to a Reader line by line, then
 * calls Finish once. A line either opens a field (Section) or sets a key (Entry), which goes to
 * the defaults until the first field is open and to that field afterwards. Close checks an entry
 * once it is complete, so it runs at the next header and again from Finish for the last one.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "ModbusMap.h"
#include "intern/RegisterValues.h"
#include "platform/ReadAtMost.h"
#include "platform/Trim.h"

namespace kelvo {

namespace {

constexpr const char* kKeys =
    "address, type, decimals, min, max, words, unit, poll, timeout, typename";

// Far beyond the fields of any screen; a larger file is no map.
constexpr std::size_t kLongestMap = 1024 * 1024;

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads one map, line by line; a field's entry is checked as a whole when the next one starts.
class Reader {
  public:
    explicit Reader(std::string name) : name_(std::move(name)) {}

    void Line(const std::string& raw) {
        // Counted before anything is skipped, so that blank and comment lines keep the numbers in
        // the descriptions right.
        ++line_;
        // The cut at '#' comes before all other parsing, so neither a field name nor a value can
        // contain that character. Without a '#', find gives npos and substr keeps the whole line.
        const std::string content(
            Trim(std::string_view(raw).substr(0, raw.find('#')), kLineBlanks));
        if (content.empty()) {
            return;
        }
        if (content.front() == '[') {
            Section(content);
            return;
        }
        const auto equals = content.find('=');
        if (equals == std::string::npos) {
            Fail("expected 'key = value' or '[field name]', not '" + content + "'");
        }
        // Only the first '=' separates, so 'typename = A=B' gives the value 'A=B'. The key is
        // lowered, while the value keeps its case.
        Entry(Lower(std::string(Trim(std::string_view(content).substr(0, equals), kLineBlanks))),
              std::string(Trim(std::string_view(content).substr(equals + 1), kLineBlanks)));
    }

    std::vector<MapField> Finish() {
        Close();
        if (fields_.empty()) {
            throw Failure(modbuserrors::kInvalid, name_ + ": names no field",
                          modbuserrors::kModbusSource);
        }
        // Moves the list out of the reader, which is why Finish is meant to be called only once.
        return std::move(fields_);
    }

  private:
    // Where each key of the entry being read was given.
    struct Open {
        MapField field;
        std::map<std::string, int> lines;
    };

    [[noreturn]] void Fail(const std::string& what, int line = 0) const {
        throw Failure(modbuserrors::kInvalid,
                      name_ + ":" + std::to_string(line ? line : line_) + ": " + what,
                      modbuserrors::kModbusSource);
    }

    void Section(const std::string& content) {
        // A lone '[' fails here too, since its last character is not ']'. So content has at least
        // two characters below and size() - 2 cannot wrap; '[]' leaves an empty name.
        if (content.back() != ']') {
            Fail("a field's name stands in brackets: '[" + content.substr(1) + "]'");
        }
        const std::string name(
            Trim(std::string_view(content).substr(1, content.size() - 2), kLineBlanks));
        if (name.empty()) {
            Fail("a field needs a name between the brackets");
        }
        // Before the new name is looked at, so that a fault in the earlier entry is reported
        // first, and before open_ is replaced, which would drop that entry unchecked.
        Close();
        if (const auto earlier = names_.find(name); earlier != names_.end()) {
            Fail("field '" + name + "' is named twice (first on line " +
                 std::to_string(earlier->second) + ")");
        }
        names_.emplace(name, line_);
        open_.emplace();
        open_->field.name = name;
        open_->field.line = line_;
        // A copy of the general settings, which are final by now: once a field is open, Entry no
        // longer writes to defaults_. A field can therefore override 'poll' without touching the
        // others.
        open_->field.variable = defaults_;
    }

    void Entry(const std::string& key, const std::string& value) {
        static const std::vector<std::string> forAll = {"words", "unit", "poll", "timeout",
                                                        "typename"};
        static const std::vector<std::string> fieldOnly = {"address", "type", "decimals", "min",
                                                           "max"};
        const bool general = std::find(forAll.begin(), forAll.end(), key) != forAll.end();
        const bool perField = std::find(fieldOnly.begin(), fieldOnly.end(), key) != fieldOnly.end();
        if (!general && !perField) {
            Fail("unknown key '" + key + "' (" + kKeys + ")");
        }
        if (value.empty()) {
            Fail("'" + key + "' has no value");
        }
        if (!open_ && perField) {
            Fail("'" + key + "' belongs to a field: give it under the field's [name]");
        }
        // Repeats are refused only within a field. Before the first field nothing is recorded, so
        // a general key given twice keeps its last value.
        if (open_) {
            const auto [earlier, added] = open_->lines.emplace(key, line_);
            if (!added) {
                Fail("'" + key + "' is given twice for field '" + open_->field.name +
                     "' (first on line " + std::to_string(earlier->second) + ")");
            }
        }
        Set(open_ ? open_->field.variable : defaults_, key, value);
    }

    void Set(ModbusVariable& v, const std::string& key, const std::string& value) {
        if (key == "address") {
            v.address = static_cast<uint16_t>(Integer(key, value, 0, 65535));
        } else if (key == "type") {
            v.type = Type(value);
        } else if (key == "decimals") {
            v.decPoint = static_cast<int16_t>(Integer(key, value, 0, 9));
        } else if (key == "min") {
            v.limitMin = Number(key, value);
        } else if (key == "max") {
            v.limitMax = Number(key, value);
        } else if (key == "words") {
            v.wordOrder = Order(value);
        } else if (key == "unit") {
            v.unit = static_cast<uint8_t>(Integer(key, value, 0, 255));
        } else if (key == "poll") {
            v.poll = std::chrono::milliseconds(Integer(key, value, 10, 3600000));
        } else if (key == "timeout") {
            v.timeout = std::chrono::milliseconds(Integer(key, value, 1, 60000));
        } else {
            // Only 'typename' gets here, because Entry has refused unknown keys. A key added to
            // the lists in Entry needs its own branch above, or its value would end up as the type
            // name.
            v.typeName = value;
        }
    }

    // The bounds passed by Set fit the target types, so the casts there lose nothing.
    long Integer(const std::string& key, const std::string& text, long lowest, long highest) {
        long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character that does not fit, so '12x' is caught by the end
        // test. A number too long for a long is still consumed to its end, passes this test and is
        // reported as out of range below.
        if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
            Fail(key + " '" + text + "' is not a whole number");
        }
        if (error == std::errc::result_out_of_range || number < lowest || number > highest) {
            Fail(key + " " + text + " is out of range (" + std::to_string(lowest) + " to " +
                 std::to_string(highest) + ")");
        }
        return number;
    }

    double Number(const std::string& key, const std::string& text) {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars ignores the locale, so '1,5' stops at the comma and fails. It does accept
        // 'inf' and 'nan', which the isfinite test turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
            Fail(key + " '" + text + "' is not a number (with a point as decimal point)");
        }
        return number;
    }

    VarType Type(const std::string& text) {
        const std::string name = Lower(text);
        if (name == "int16" || name == "2") {
            return VarType::I2;
        }
        if (name == "int32" || name == "3") {
            return VarType::I4;
        }
        if (name == "single" || name == "4") {
            return VarType::R4;
        }
        // Fail never returns, so the function needs no value after it.
        Fail("unknown type '" + text + "' (int16, int32 or single, or their codes 2, 3, 4)");
    }

    WordOrder Order(const std::string& text) {
        const std::string name = Lower(text);
        if (name == "high-first") {
            return WordOrder::HighFirst;
        }
        if (name == "low-first") {
            return WordOrder::LowFirst;
        }
        Fail("unknown word order '" + text + "' (high-first or low-first)");
    }

    // The checks that need the whole entry.
    void Close() {
        // Nothing is open at the first header, or in a text without fields.
        if (!open_) {
            return;
        }
        const Open entry = std::move(*open_);
        open_.reset();
        const std::string& name = entry.field.name;
        // These four have no usable default, and the at() calls below rely on their lines being
        // recorded. 'decimals' may be missing and then stays 0.
        for (const char* required : {"address", "type", "min", "max"}) {
            if (!entry.lines.count(required)) {
                Fail("field '" + name + "' has no " + required, entry.field.line);
            }
        }
        const ModbusVariable& v = entry.field.variable;
        if (RegisterCount(v.type) == 2 && v.address == 65535) {
            Fail("address 65535 leaves no room for the second register of field '" + name +
                     "' (0 to 65534 for two registers)",
                 entry.lines.at("address"));
        }
        if (v.limitMin > v.limitMax) {
            Fail("min is above max in field '" + name + "'",
                 std::max(entry.lines.at("min"), entry.lines.at("max")));
        }
        const std::pair<const char*, double> limits[] = {{"min", v.limitMin}, {"max", v.limitMax}};
        for (const auto& [limit, value] : limits) {
            // Has to wait for the whole entry, since the keys may come in any order and 'type' or
            // 'decimals' may follow the limits.
            if (const auto error = modbus::BeyondRegisters(v, value)) {
                Fail(std::string(limit) + " " + *error + " in field '" + name + "'",
                     entry.lines.at(limit));
            }
        }
        fields_.push_back(entry.field);
    }

    std::string name_;
    int line_ = 0;
    ModbusVariable defaults_;
    std::optional<Open> open_;
    std::map<std::string, int> names_;
    std::vector<MapField> fields_;
};

}  // namespace

std::vector<MapField> ReadMap(std::istream& text, const std::string& name) {
    // The limit holds while reading, so an oversized input is refused before any line of it is
    // parsed.
    const BoundedText read = ReadAtMost(text, kLongestMap);
    if (read.state != BoundedText::State::Whole) {
        throw Failure(
            modbuserrors::kInvalid,
            name + (read.state == BoundedText::State::TooLong ? ": longer than a map may be (1 MiB)"
                                                              : ": could not be read to its end"),
            modbuserrors::kModbusSource);
    }
    Reader reader(name);
    std::istringstream in(read.text);
    std::string line;
    while (std::getline(in, line)) {
        reader.Line(line);
    }
    return reader.Finish();
}

std::vector<MapField> ReadMap(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw Failure(failure::kFileNotFound, "Map file '" + file.string() + "' not found",
                      modbuserrors::kModbusSource);
    }
    return ReadMap(in, file.string());
}

}  // namespace kelvo
