#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModbusField.h"
#include "ModbusVariable.h"
#include "platform/Export.h"

// The map file of a screen: which fields it has and in which registers of the controller each
// one lies. The format is described in the README ("The map file"); in short:
//
//   poll = 500              # before the first field: settings for all fields
//   [Temperature setpoint]  # a field, by its name on the screen
//   address = 100
//   type = int32
//   decimals = 1
//   min = 0
//   max = 250
namespace kelvo {

// One field of a map: its name, the line its entry starts on, and its variable. The map does not
// name the controller: server and port are left for the binding.
struct MapField {
    std::string name;
    int line = 0;
    ModbusVariable variable;
};

// Reads a map. The first fault found fails with modbuserrors::kInvalid and a description
// "FILE:LINE: what is wrong"; a file that cannot be read fails with failure::kFileNotFound.
KELVO_EXPORT std::vector<MapField> ReadMap(const std::filesystem::path& file);
// The same from a text; `name` stands for the file in the descriptions.
KELVO_EXPORT std::vector<MapField> ReadMap(std::istream& text, const std::string& name);

// A field for each entry, on the controller at server:port, by the entries' names. Every
// variable is checked before the first field is made, so a fault binds nothing.
KELVO_EXPORT std::map<std::string, std::shared_ptr<ModbusField>> BindMap(std::vector<MapField> map,
                                                                         const std::string& server,
                                                                         uint16_t port);

}  // namespace kelvo
