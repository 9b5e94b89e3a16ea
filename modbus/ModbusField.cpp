#include "ModbusField.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "intern/Connection.h"
#include "intern/RegisterValues.h"
#include "platform/Conversions.h"

namespace kelvo {

using modbus::Connection;
using modbus::Reply;

struct ModbusField::Inner {
    std::shared_ptr<Connection> connection;
    // The poll; also the context of every connection the field makes, so that none outlives it.
    QTimer poll;
};

std::shared_ptr<ModbusField> ModbusField::Create(ModbusVariable variable) {
    Validate(variable);
    if (!QCoreApplication::instance()) {
        throw Failure(failure::kCannotCreate, "A Modbus field needs a running Qt application",
                      modbuserrors::kModbusSource);
    }
    auto field = std::make_shared<ModbusField>(Key{}, std::move(variable));
    field->Start();
    return field;
}

ModbusField::ModbusField(Key, ModbusVariable variable)
    : WertFeld(variable.typeName),
      variable_(std::move(variable)),
      inner_(std::make_unique<Inner>()) {
    WertFeld::Put("DecPoint", Variant(variable_.decPoint));
    // As texts with a point: the keypad reads the limits with a rule that takes only the point.
    WertFeld::Put("LimitMin", Variant(ToText(Variant(variable_.limitMin), ".")));
    WertFeld::Put("LimitMax", Variant(ToText(Variant(variable_.limitMax), ".")));
}

ModbusField::~ModbusField() = default;

void ModbusField::Start() {
    inner_->connection = Connection::To(variable_.server, variable_.port);
    Connection& connection = *inner_->connection;
    reason_ = connection.Connected() ? Failure(modbuserrors::kNoValueYet,
                                               "No value read yet from " + Registers("the read of"),
                                               modbuserrors::kModbusSource)
                                     : connection.Reason();

    // Each of these may reach the host, which may let go of the field meanwhile: the field
    // stays until the handler is over.
    QTimer& poll = inner_->poll;
    QObject::connect(&connection, &Connection::connected, &poll, [this] {
        const auto hold = shared_from_this();
        Read();
    });
    QObject::connect(&connection, &Connection::disconnected, &poll, [this] {
        const auto hold = shared_from_this();
        Unavailable(inner_->connection->Reason());
    });
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
        const auto hold = shared_from_this();
        Read();
    });
    poll.start(variable_.poll);
    Read();
}

std::string ModbusField::Registers(const char* request) const {
    std::string text = std::string(request) + " register " + std::to_string(variable_.address);
    if (RegisterCount(variable_.type) == 2) {
        text += " and " + std::to_string(variable_.address + 1);
    }
    return text + " of unit " + std::to_string(variable_.unit);
}

void ModbusField::Read() {
    Connection& connection = *inner_->connection;
    if (reading_ || !connection.Connected()) {
        return;
    }
    // Every reply finishes, at the latest at its deadline, so a read cannot stay on its way.
    const Reply* reply = connection.Read(variable_.unit, variable_.address,
                                         static_cast<uint16_t>(RegisterCount(variable_.type)),
                                         variable_.timeout, Registers("the read of"));
    if (!reply) {
        return;
    }
    reading_ = true;
    QObject::connect(reply, &Reply::finished, &inner_->poll, [this, reply, writes = writes_] {
        const auto hold = shared_from_this();
        reading_ = false;
        if (writes != writes_) {
            // Sent before a write ended: it may show the value the write replaced.
            Read();
            return;
        }
        const modbus::Answer& answer = reply->Result();
        if (answer.failure) {
            // A read lost with its connection leaves the field as any field without one.
            const bool lost = answer.failure->Number() == modbuserrors::kConnectionLost;
            Unavailable(lost ? inner_->connection->Reason() : *answer.failure);
            return;
        }
        try {
            Available(modbus::FromWords(variable_, answer.words));
        } catch (const Failure& f) {
            Unavailable(f);
        }
    });
}

void ModbusField::Available(const Variant& value) {
    const bool changed = reason_ || WertFeld::Get("Value") != value;
    reason_.reset();
    if (changed) {
        Announce(value);
    }
}

void ModbusField::Announce(const Variant& value) {
    // Called from the event loop, where no one could take a failure of the host's handler: it
    // is dropped, so that a faulty handler cannot end the program.
    try {
        WertFeld::Put("Value", value);
    } catch (...) {
    }
}

void ModbusField::Unavailable(const Failure& reason) {
    // Heard once when Value becomes unreadable; a new reason changes nothing the screen shows.
    const bool changed = !reason_;
    reason_ = reason;
    if (changed) {
        Announce(Variant());
    }
}

Variant ModbusField::Get(const std::string& member) {
    if (member == "Value" && reason_) {
        throw *reason_;
    }
    return WertFeld::Get(member);
}

void ModbusField::Put(const std::string& member, const Variant& value) {
    if (member == "Value") {
        Write(value);
    } else if (member == "DecPoint" || member == "LimitMin" || member == "LimitMax") {
        throw Failure(modbuserrors::kReadOnly,
                      member + " of a Modbus field comes from its configuration",
                      modbuserrors::kModbusSource);
    } else {
        WertFeld::Put(member, value);
    }
}

void ModbusField::Write(const Variant& value) {
    // The host may let go of the field while the write waits.
    const auto hold = shared_from_this();
    const std::string what = Registers("the write of");
    if (writing_) {
        throw Failure(modbuserrors::kBusy, "The field still waits for the answer to " + what,
                      modbuserrors::kModbusSource);
    }
    const std::vector<uint16_t> words = modbus::ToWords(variable_, value);
    const Variant written = modbus::FromWords(variable_, words);
    // A connection that ends while the write waits must still be there to be asked.
    const std::shared_ptr<Connection> connection = inner_->connection;
    const Reply* reply =
        connection->Write(variable_.unit, variable_.address, words, variable_.timeout, what);
    if (!reply) {
        throw connection->Reason();
    }
    ++writes_;

    // The reply finishes by its deadline at the latest; the loop ends sooner only when the
    // application quits.
    std::optional<modbus::Answer> answer;
    writing_ = true;
    QEventLoop loop;
    QObject::connect(reply, &Reply::finished, &loop, [&] {
        answer = reply->Result();
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    writing_ = false;

    std::optional<Failure> failure;
    if (!answer) {
        failure = Failure(modbuserrors::kWaitCutShort,
                          "The wait for the answer to " + what +
                              " was cut short: whether the controller took the value is not known",
                          modbuserrors::kModbusSource);
    } else if (answer->failure) {
        failure = answer->failure;
    } else {
        // Heard as every write is, even of the value the field held already.
        reason_.reset();
        WertFeld::Put("Value", written);
    }
    // What the controller holds now, whatever came of the write.
    Read();
    if (failure) {
        throw *failure;
    }
}

}  // namespace kelvo
