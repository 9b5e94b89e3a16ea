#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Parameternamen.h"
#include "platform/Variant.h"

// The byte form of a fuzz input: a run of operations, each an op code followed by its operands.
// The codes are shared out among the ops by weight (see OpStream.cpp), and so are the codes of
// the value kinds.
// Reading never fails: past the end every operand reads as zero, so any bytes are an input. The
// seed converter writes the same form from host scripts, so both sides share this one definition.
namespace kelvo::fuzz {

// Zero bytes, the commonest a mutation makes, decode to Nothing: an op that spoils no check.
enum class Op : uint8_t {
    Nothing,
    Locale,      // byte: even "," odd "."
    Twips,       // f32 x, f32 y
    Param,       // byte name (see kParams; beyond them the text is the name), text, value
    Path,        // byte PathMode
    Missing,     // byte: 0 heal, 1 every picture, 2 the picture named by the text; text
    Field,       // byte kind (bit 0: the library's WertFeld), text type name, four values
    Set,         // byte member, value
    FieldFault,  // byte member, byte: bit 0 put, bit 1 heal, bits 2-3 ThrowKind
    ChildFault,  // byte child, byte property, byte: bit 0 set, bit 1 heal, byte failure number
    Create,      // byte slot, byte resolution (0 keeps the host parameter as it is)
    Use,         // byte slot
    Bind,        // byte: even the current field, odd none
    Start,       // byte: odd True
    Show,
    Hide,
    Click,
    Resize,  // f32 width, f32 height
    Rahmen,  // three values, u16 Y2
    Komma,
    Down,     // byte key
    Up,       // byte key
    Press,    // byte key
    KeyDown,  // byte code, byte shift
    KeyUp,    // byte code, byte shift
    Focus,    // byte key, beyond the keys: none
    Wait,     // u16 milliseconds, modulo kLongestWait + 1
    Tick,
    Terminate,
    Services,  // byte service (even error, odd parameter), byte ServiceMode
    Hook,      // byte Trigger, byte Action, byte slot
    HealAll,
    // byte call (see Session), byte Aufrufart, byte argument count, four values, text name
    Automation,
    Count
};

// The ops by name, as a trace prints them: the script command where there is one.
inline constexpr std::array<std::string_view, static_cast<size_t>(Op::Count)> kOpNames = {
    "nothing",   "locale",     "twips",   "param",    "path",      "missing", "field",
    "set",       "fail field", "fail",    "create",   "use",       "bind",    "start",
    "show",      "hide",       "click",   "resize",   "rahmen",    "komma",   "down",
    "up",        "press",      "keydown", "keyup",    "focus",     "wait",    "tick",
    "terminate", "service",    "hook",    "heal all", "automation"};
static_assert(!kOpNames.back().empty(), "every op has its name");

enum class ValueKind : uint8_t {
    Empty,
    Null,
    I2,
    I4,
    R4,
    R8,
    Currency,
    Date,
    String,
    Boolean,
    Decimal,
    UI1,
    Error,
    Object,         // a host object where a number is expected
    SpecialDouble,  // byte index into the harness's table of awkward doubles
    SpecialText,    // byte index into the table of awkward texts
    SpecialInt,     // byte index into the table of awkward integers
    Fail,           // reading the value fails
    Count
};

enum class ThrowKind : uint8_t { Failure, StdException, Other, Count };
enum class PathMode : uint8_t { Works, Fails, ThrowsOther, CannotCreate, Count };
enum class ServiceMode : uint8_t { Works, CallFails, CallThrowsOther, CannotCreate, Count };

// The names scripts and traces give the modes, triggers and actions, in their enums' order.
inline constexpr std::array<std::string_view, 3> kThrowKindNames = {"failure", "std", "other"};
inline constexpr std::array<std::string_view, 4> kPathModeNames = {"ok", "fail", "throws",
                                                                   "cannot"};
inline constexpr std::array<std::string_view, 4> kServiceModeNames = {"works", "fails", "throws",
                                                                      "cannot"};
inline constexpr std::array<std::string_view, 8> kTriggerNames = {
    "fertig", "aenderung", "report", "read", "write", "parameter", "message", "path"};
inline constexpr std::array<std::string_view, 8> kActionNames = {
    "drop", "startfalse", "starttrue", "bindnone", "bindfield", "rahmen", "komma", "dropall"};

// Where the host gets control back while the keypad runs, and what it then does.
enum class Trigger : uint8_t {
    EingabeFertig,
    EingabeAenderung,
    Report,
    FieldRead,
    FieldWrite,
    ParameterRead,
    MessageBox,
    PathCall,
    Count
};
enum class Action : uint8_t {
    Drop,
    StartFalse,
    StartTrue,
    BindNone,
    BindField,
    Rahmen,
    Komma,
    DropAll,
    Count
};

inline constexpr std::array<std::string_view, 4> kParams = {
    parameter::kSperreFreigegeben, parameter::kKeineEingabe, parameter::kAufloesung,
    parameter::kArabisch};

inline constexpr std::array<std::string_view, 7> kMembers = {
    "Value", "DecPoint", "LimitMin", "LimitMax", "BackColor", "BackColorDisabled", "ForeColor"};
inline constexpr size_t kDecPoint = 1;

// The keys as scripts name them, and the buttons they are.
inline constexpr std::array<std::string_view, 17> kKeys = {
    "0", "1",     "2",   "3",    "4",     "5",      "6",  "7",  "8",
    "9", "punkt", "del", "plmi", "plus1", "minus1", "ok", "esc"};
inline constexpr std::array<std::string_view, 17> kButtons = {
    "Taste0",    "Taste1", "Taste2", "Taste3",  "Taste4",     "Taste5",
    "Taste6",    "Taste7", "Taste8", "Taste9",  "TastePunkt", "TasteDel",
    "TastePlMi", "Plus1",  "Minus1", "TasteOk", "ESC"};
inline constexpr size_t kPunktKey = 10;
inline constexpr size_t kOkKey = 15;

// Everything a fault can be injected on: the buttons, then these.
inline constexpr std::array<std::string_view, 4> kOtherChildren = {"Ausgabe", "Warnung", "Eingabe",
                                                                   "Zaehlintervall"};
inline constexpr std::string_view kSurface = "UserControl";
inline constexpr size_t kChildCount = kButtons.size() + kOtherChildren.size() + 1;

inline std::string_view ChildName(size_t child) {
    if (child < kButtons.size()) {
        return kButtons[child];
    }
    return child + 1 < kChildCount ? kOtherChildren[child - kButtons.size()] : kSurface;
}

inline constexpr std::array<std::string_view, 16> kProperties = {
    "Left",    "Top",   "Width",     "Height",    "Visible",  "FontSize", "Enabled", "Caption",
    "Picture", "Focus", "ForeColor", "BackColor", "Interval", "Clear",    "Line",    "FillBox"};

inline constexpr std::array<int32_t, 6> kFailureNumbers = {5, 6, 13, 91, 438, 481};

// The longest one wait op advances the clock: the step keys' ramp to full speed and some ticks
// beyond. Longer runs take several waits, so that a random number is not nearly always a run of
// thousands of ticks.
inline constexpr uint16_t kLongestWait = 3000;

// Screen widths a creation may ask for: the three supported ones and some that are not.
inline constexpr std::array<int16_t, 8> kResolutions = {800, 1024, 1280, 1152, 0, -1, 32767, 640};

// An operand value: a variant, or one whose reading fails.
struct Value {
    Variant variant;
    bool fails = false;
};

// One operation with its operands, in the order the op's layout gives them (see Layout).
struct Step {
    Op op = Op::Count;
    std::vector<uint8_t> bytes;
    std::vector<float> floats;
    uint16_t number = 0;
    std::string text;
    std::vector<Value> values;

    uint8_t Byte(size_t i) const { return bytes.at(i); }
};

// The operands of each op: b byte, f single, u 16-bit number, t text, v value.
std::string_view Layout(Op op);

// Whether the step's value with this index is a field's DecPoint: the second of a new field's
// values, or the value set on that member. Its kinds have their own shares of the codes.
bool IsDecPoint(const Step& step, size_t index);

inline uint16_t WaitMilliseconds(const Step& step) {
    return static_cast<uint16_t>(step.number % (kLongestWait + 1));
}

class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }
    // `object` stands for ValueKind::Object.
    Step ReadStep(const std::shared_ptr<Dispatch>& object);

  private:
    uint8_t Byte();
    uint16_t U16();
    uint32_t U32();
    uint64_t U64();
    // A length byte and that many characters.
    std::string Text();
    Value ReadValue(const std::shared_ptr<Dispatch>& object, bool decPoint);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class Writer {
  public:
    void WriteStep(const Step& step);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    void Byte(uint8_t b) { bytes_.push_back(b); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void U64(uint64_t v);
    void Text(std::string_view text);
    void WriteValue(const Value& value, bool decPoint);

    std::vector<uint8_t> bytes_;
};

// The index of `name` in `names`, or names.size() when it is not there.
template <size_t N>
size_t IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return N;
}

}  // namespace kelvo::fuzz
