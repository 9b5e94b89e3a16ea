#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/Services.h"
#include "platform/Variant.h"

namespace kelvo::hostile {

// What the host services answer; the host may change it at any time.
struct ServiceSettings {
    std::filesystem::path pictures;
    std::map<std::string, Variant> parameters;
    long reports = 0;   // ErrMessage calls
    long closeMe = 0;   // CloseMe calls
    long messages = 0;  // texts shown to the operator
};

// Registers a parameter, a path and an error service for this process whose every call is a
// callback into the host, heard before it is answered, and answered from `settings`.
void RegisterHostileServices(ServiceSettings& settings);

// The operator's message box, closed at once; each text is a callback into the host.
class HostileMessages : public MessageBox {
  public:
    explicit HostileMessages(ServiceSettings& settings) : settings_(settings) {}
    void Show(const std::string& text) override;

  private:
    ServiceSettings& settings_;
};

}  // namespace kelvo::hostile
