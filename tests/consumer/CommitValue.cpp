// A headless host: it gives the keypad its services, binds a field, types 1 2 3 on the keypad's
// buttons and presses OK. The field must then hold 123.0; any report or message is a failure.
#include <common/Dienste.h>
#include <control/Eingabemaske.h>
#include <headless/HeadlessBackend.h>
#include <headless/HeadlessPlatform.h>
#include <platform/Failure.h>

#include "Consumer.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class NoParameters : public kelvo::ParameterDienst {
  public:
    kelvo::Variant HoleParameter(const std::string&) override { return {}; }
};

// The keypad's picture names ("Standard\OK_1280.gif") under the installed pictures; a picture
// that is not there fails, so that a missing one shows as a message of the keypad's.
class InstalledPictures : public kelvo::PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        std::string name = datei;
        std::replace(name.begin(), name.end(), '\\', '/');
        const std::filesystem::path path = std::filesystem::path(KELVO_PICTURES) / name;
        if (!std::filesystem::is_regular_file(path)) {
            throw kelvo::Failure(kelvo::failure::kFileNotFound, "consumer");
        }
        return path.string();
    }
};

class Reports : public kelvo::Dispatch {
  public:
    explicit Reports(std::vector<std::string>& lines) : lines_(lines) {}

    std::string TypeName() const override { return "FehlerDienst"; }

    kelvo::Variant Call(const std::string& method, std::span<kelvo::Variant> args) override {
        if (method == "ErrMessage" && args.size() == 5) {
            lines_.push_back(args[1].AsString() + " in " + args[3].AsString());
            return {};
        }
        if (method == "CloseMe") {
            return {};
        }
        return Dispatch::Call(method, args);
    }

  private:
    std::vector<std::string>& lines_;
};

}  // namespace

using consumer::Check;

int main() {
    std::vector<std::string> reports;
    kelvo::RegistriereParameterDienst([] { return std::make_shared<NoParameters>(); });
    kelvo::RegistrierePfadDienst([] { return std::make_shared<InstalledPictures>(); });
    kelvo::RegistriereFehlerDienst([&reports] { return std::make_shared<Reports>(reports); });

    kelvo::headless::HeadlessPlatform platform;
    const auto backend = platform.CreateBackend();
    auto keypad = kelvo::Eingabemaske::Create(backend);

    const auto field = consumer::Setpoint();
    int finished = 0;
    int changed = 0;
    keypad->OnEingabeFertig([&] { ++finished; });
    keypad->OnEingabeAenderung([&] { ++changed; });

    keypad->SetVariable(field);
    keypad->SetStart(true);
    backend->Show();
    for (const char* name : {"Taste1", "Taste2", "Taste3"}) {
        auto* key = backend->ButtonNamed(name);
        Check(key && key->Down() && key->Up(), std::string("key ") + name + " takes no press");
    }
    auto* ok = backend->ButtonNamed("TasteOk");
    Check(ok && ok->Click(), "OK takes no click");

    Check(field->Get("Value") == kelvo::Variant(int32_t{1230}),
          "the field does not hold 123.0 as 1230");
    Check(changed == 1 && finished == 1, "EingabeAenderung and EingabeFertig not raised once each");
    Check(keypad->Variable() == nullptr, "the keypad still holds the field");
    for (const auto& report : reports) {
        Check(false, "report: " + report);
    }
    for (const auto& message : platform.Messages()) {
        Check(false, "message: " + message);
    }
    return consumer::ExitCode();
}
