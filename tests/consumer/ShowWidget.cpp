// A Qt host: the keypad widget with the ready services, its pictures from the installation, bound
// to a field and shown. It must open without a report or a message.
#include <KelvoEingabemaskeQt.h>
#include <dienste/HostDienste.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "Consumer.h"

namespace {

class Messages : public kelvo::MessageBox {
  public:
    void Show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace

using consumer::Check;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> reports;
    kelvo::RegistriereDienste(
        {.bilder = KELVO_PICTURES,
         .parameter = {{"parameter<.aufloesung>", "1024"}},
         .protokoll = [&](const std::string& line) { reports.push_back(line); }});

    const auto messages = std::make_shared<Messages>();
    KelvoEingabemaskeQt keypad(nullptr, messages);
    keypad.setVariable(consumer::Setpoint());
    keypad.setStart(true);
    keypad.show();
    QApplication::processEvents();

    Check(keypad.start(), "the keypad did not open");
    Check(!keypad.sizeHint().isEmpty(), "the keypad has no size");
    for (const auto& line : reports) {
        Check(false, "report: " + line);
    }
    for (const auto& text : messages->texts) {
        Check(false, "message: " + text);
    }
    return consumer::ExitCode();
}
