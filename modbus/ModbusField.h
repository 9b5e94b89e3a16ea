#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ModbusErrors.h"
#include "ModbusVariable.h"
#include "control/WertFeld.h"
#include "platform/Export.h"
#include "platform/Failure.h"

namespace kelvo {

// A bound field on one variable of a controller, reached over Modbus TCP. It has the members of
// the ready field WertFeld: the colours are kept here for the host to show; DecPoint, LimitMin and
// LimitMax come from the variable and are not written; Value is the controller's.
//
// Reading: the field reads its registers as soon as it is connected and then at every poll
// interval; Value is the value last read. Before the first answer, while the connection is down
// and after a read failed, reading Value fails with source "KelvoEingabemaske.Modbus" and a
// description that says why (ModbusErrors.h); the keypad reports it and goes on.
//
// Writing Value sends it and waits for the controller's answer, at most the variable's time
// limit, in an event loop that holds user input back, so no tap reaches a keypad meanwhile. A
// write that the controller refuses, leaves unanswered, answers with a reply that is not the
// answer to it or loses with the connection fails with that reason, and Value never shows a value
// that was not written. Nothing is sent again by itself. After every write the field reads its
// registers at once.
//
// The fields on one server share one connection, which comes back by itself. A field lives on
// the thread that made it, which must run a Qt event loop (QCoreApplication or QApplication).
// OnWrite is heard after every write and whenever Value changes by a read or becomes unreadable
// (then the handler gets Empty).
class KELVO_EXPORT ModbusField : public WertFeld, public std::enable_shared_from_this<ModbusField> {
    struct Key {
        explicit Key() = default;
    };

  public:
    // Starts connecting and reading. Fails with modbuserrors::kInvalid for a variable that
    // cannot be bound (Validate), and with failure::kCannotCreate without a Qt application.
    static std::shared_ptr<ModbusField> Create(ModbusVariable variable);

    ModbusField(Key, ModbusVariable variable);
    ~ModbusField() override;

    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;

    const ModbusVariable& Variable() const { return variable_; }
    // Whether Value can be read now.
    bool HasValue() const { return !reason_; }

  private:
    struct Inner;

    void Start();
    void Read();
    void Write(const Variant& value);
    void Available(const Variant& value);
    void Unavailable(const Failure& reason);
    void Announce(const Variant& value);
    // "the read of register 100 and 101 of unit 1", for the descriptions of failures.
    std::string Registers(const char* request) const;

    ModbusVariable variable_;
    std::optional<Failure> reason_;
    std::unique_ptr<Inner> inner_;
    bool reading_ = false;
    bool writing_ = false;
    // Counts the writes, so that a read sent before a write does not overwrite what it wrote.
    uint64_t writes_ = 0;
};

}  // namespace kelvo
