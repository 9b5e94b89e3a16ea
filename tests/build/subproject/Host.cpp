// The host of a project that built the keypad with its own sources: the widget on a field, opened.
#include <KelvoEingabemaskeQt.h>
#include <control/WertFeld.h>
#include <dienste/HostDienste.h>

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelvo::RegistriereDienste({.bilder = KELVO_PICTURES, .parameter = {}, .protokoll = {}});
    auto field = std::make_shared<kelvo::WertFeld>();
    field->Put("Value", 1850);
    field->Put("DecPoint", int16_t{1});
    field->Put("LimitMin", "0");
    field->Put("LimitMax", "250");
    KelvoEingabemaskeQt keypad;
    keypad.setVariable(field);
    keypad.setStart(true);
    keypad.show();
    QApplication::processEvents();
    if (!keypad.start() || keypad.sizeHint().isEmpty()) {
        std::fprintf(stderr, "host: the keypad did not open\n");
        return 1;
    }
    return 0;
}
