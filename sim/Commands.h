#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "Session.h"

namespace kelvo::sim {

// A command's arguments: the tokens after its name.
using Arguments = std::span<const std::string>;
using Command = std::function<void(Session&, Arguments)>;
using CommandTable = std::map<std::string, Command>;

// Each concern adds its own commands.
void AddHostCommands(CommandTable& table);
void AddFaultCommands(CommandTable& table);
void AddInstanceCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddDumpCommand(CommandTable& table);

// Checks of the arguments; each fails with a ScriptError naming the command's usage.
void ExpectCount(Arguments args, size_t count, const char* usage);
int64_t IntegerArgument(const std::string& token, int64_t low, int64_t high, const char* what);
double NumberArgument(const std::string& token, const char* what);
// One of two words; true for the first.
bool ChoiceArgument(const std::string& token, const char* yes, const char* no, const char* usage);

}  // namespace kelvo::sim
