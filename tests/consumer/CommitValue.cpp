// A headless host: it gives the keypad the ready services, binds a field, types 1 2 3 on the
// keypad's buttons and presses OK. The field must then hold 123.0; any report or message is a
// failure.
#include <control/KelvoEingabemaske.h>
#include <dienste/HostDienste.h>
#include <headless/HeadlessBackend.h>
#include <headless/HeadlessPlatform.h>

#include "Consumer.h"

#include <memory>
#include <string>
#include <vector>

using consumer::Check;

int main() {
    std::vector<std::string> reports;
    kelvo::RegistriereDienste(
        {.bilder = KELVO_PICTURES, .parameter = {}, .protokoll = [&](const std::string& line) {
             reports.push_back(line);
         }});

    kelvo::headless::HeadlessPlatform platform;
    const auto backend = platform.CreateBackend();
    auto keypad = std::make_unique<kelvo::KelvoEingabemaske>(backend);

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
