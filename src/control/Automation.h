#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "control/KelvoEingabemaske.h"
#include "platform/Dispatch.h"
#include "platform/Export.h"

namespace kelvo {

// The keypad's fixed dispatch identifiers, for hosts that call it by id.
namespace dispid {
inline constexpr int32_t kStart = 0x68030000;
inline constexpr int32_t kVariable = 0x68030001;
inline constexpr int32_t kKommaZeichen = 0x60030002;
inline constexpr int32_t kRahmen = 0x60030003;
inline constexpr int32_t kEingabeFertig = 1;
inline constexpr int32_t kEingabeAenderung = 2;
}  // namespace dispid

enum class Aufrufart : uint8_t { Method, PropertyGet, PropertyPut, PropertyPutRef };

// The keypad as a late-bound object: each member of its interface reached by name or by its
// fixed id, and its events delivered under their ids. A bad call fails with a clear Failure.
// A host gets one from KelvoEingabemaske::Automation.
class KELVO_EXPORT EingabemaskeAutomation : public Dispatch {
  public:
    explicit EingabemaskeAutomation(std::shared_ptr<KelvoEingabemaske::Kern> kern);

    std::string TypeName() const override { return "Eingabemaske"; }
    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;
    Variant Call(const std::string& method, std::span<Variant> args) override;

    static std::optional<int32_t> IdOfName(std::string_view name);
    Variant Invoke(int32_t id, Aufrufart art, std::span<Variant> args);

    // Events arrive here under their ids.
    void SetEventSink(std::function<void(int32_t id)> sink);

  private:
    std::shared_ptr<KelvoEingabemaske::Kern> kern_;
    std::shared_ptr<std::function<void(int32_t)>> sink_;
};

}  // namespace kelvo
