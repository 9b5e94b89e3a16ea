#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Fields.h"

namespace kelvo::demo {

// The screen's fields on a machine controller: --modbus HOST:PORT --map FILE. While a binding
// lives, the fields its map names are the controller's variables, and MakeField hands them out.
class ControllerBinding {
  public:
    // Reads the map and binds its fields. A map that cannot be read or that names a field the
    // screen does not have fails as a whole (Failure, UsageError): nothing is bound.
    ControllerBinding(const std::string& address, const std::filesystem::path& map);
    ~ControllerBinding();
    ControllerBinding(const ControllerBinding&) = delete;
    ControllerBinding& operator=(const ControllerBinding&) = delete;

    // Runs the event loop until every field has read its value; false when one has not within
    // the time given. The scripted tour needs the values before it starts.
    bool WaitForValues(std::chrono::milliseconds atMost) const;
    // The fields that have no value now, each with the reason.
    std::vector<std::string> Missing() const;

    // The controller's field for a definition, or none while no binding names it.
    static std::shared_ptr<WertFeld> FieldFor(const FieldDefinition& definition);

  private:
    struct Bound;
    std::unique_ptr<Bound> bound_;
};

}  // namespace kelvo::demo
