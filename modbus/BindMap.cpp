#include "ModbusMap.h"

namespace kelvo {

std::map<std::string, std::shared_ptr<ModbusField>> BindMap(std::vector<MapField> map,
                                                            const std::string& server,
                                                            uint16_t port) {
    std::map<std::string, int> names;
    for (MapField& field : map) {
        if (!names.emplace(field.name, field.line).second) {
            throw Failure(modbuserrors::kInvalid, "Two fields are named '" + field.name + "'",
                          modbuserrors::kModbusSource);
        }
        field.variable.server = server;
        field.variable.port = port;
        Validate(field.variable);
    }
    std::map<std::string, std::shared_ptr<ModbusField>> fields;
    for (MapField& field : map) {
        fields.emplace(field.name, ModbusField::Create(std::move(field.variable)));
    }
    return fields;
}

}  // namespace kelvo
