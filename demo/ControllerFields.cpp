#include "ControllerFields.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "ModbusMap.h"
#include "Options.h"
#include "platform/Failure.h"

namespace kelvo::demo {

namespace {

ControllerBinding* current = nullptr;

// "HOST:PORT", the host a name or an address, an IPv6 address in brackets.
std::pair<std::string, uint16_t> HostAndPort(const std::string& text) {
    const auto colon = text.rfind(':');
    std::string host = colon == std::string::npos ? "" : text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
    const bool digits = !port.empty() && port.size() <= 5 &&
                        port.find_first_not_of("0123456789") == std::string::npos;
    if (host.empty() || !digits || std::stoul(port) == 0 || std::stoul(port) > 65535) {
        throw UsageError("--modbus takes HOST:PORT, not '" + text + "'");
    }
    return {host, static_cast<uint16_t>(std::stoul(port))};
}

const FieldDefinition* DefinitionNamed(const std::string& label) {
    for (const FieldDefinition& definition : MachineFields()) {
        if (definition.label == label) {
            return &definition;
        }
    }
    return nullptr;
}

}  // namespace

struct ControllerBinding::Bound {
    std::map<std::string, std::shared_ptr<ModbusField>> fields;
};

ControllerBinding::ControllerBinding(const std::string& address, const std::filesystem::path& map)
    : bound_(std::make_unique<Bound>()) {
    const auto [host, port] = HostAndPort(address);
    std::vector<MapField> entries = ReadMap(map);
    for (MapField& entry : entries) {
        const FieldDefinition* definition = DefinitionNamed(entry.name);
        if (!definition) {
            throw UsageError(map.string() + ":" + std::to_string(entry.line) +
                             ": the screen has no field '" + entry.name + "'");
        }
        // The screen decides how its field shows its background.
        entry.variable.typeName = definition->typeName;
    }
    bound_->fields = BindMap(std::move(entries), host, port);
    current = this;
}

ControllerBinding::~ControllerBinding() {
    current = nullptr;
}

std::vector<std::string> ControllerBinding::Missing() const {
    std::vector<std::string> missing;
    for (const auto& [name, field] : bound_->fields) {
        try {
            field->Get("Value");
        } catch (const Failure& f) {
            missing.push_back(name + ": " + f.Description());
        }
    }
    return missing;
}

bool ControllerBinding::WaitForValues(std::chrono::milliseconds atMost) const {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(20);
    while (!Missing().empty()) {
        if (clock.elapsed() > atMost.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::shared_ptr<WertFeld> ControllerBinding::FieldFor(const FieldDefinition& definition) {
    if (!current) {
        return nullptr;
    }
    const auto it = current->bound_->fields.find(definition.label);
    return it == current->bound_->fields.end() ? nullptr : it->second;
}

}  // namespace kelvo::demo
