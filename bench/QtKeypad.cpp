#include "QtKeypad.h"

#include <stdexcept>

#include "dienste/HostDienste.h"

namespace kelvo::bench {

QtSession::QtSession(int& argc, char** argv, int screenWidth) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app_ = std::make_unique<QApplication>(argc, argv);
    RegistriereDienste(
        {.bilder = KELVO_ASSETS_DIR,
         .parameter = {{"parameter<.aufloesung>", Variant(std::to_string(screenWidth))}},
         .protokoll = [reports = reports_, last = last_](const std::string& line) {
             ++*reports;
             *last = line;
         }});
}

std::shared_ptr<WertFeld> Open(KelvoEingabemaskeQt& keypad, Variant value, Variant decPoint,
                               Variant min, Variant max) {
    auto field = std::make_shared<WertFeld>("KTRVAROUT");
    field->Put("Value", value);
    field->Put("DecPoint", decPoint);
    field->Put("LimitMin", min);
    field->Put("LimitMax", max);
    keypad.setVariable(field);
    keypad.setStart(true);
    return field;
}

namespace {

template <class Child>
Child& ChildOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    auto* child = keypad.findChild<Child*>(name);
    if (!child) {
        throw std::runtime_error(std::string("no child ") + name);
    }
    return *child;
}

}  // namespace

QPushButton& KeyOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    return ChildOf<QPushButton>(keypad, name);
}

QLabel& LabelOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    return ChildOf<QLabel>(keypad, name);
}

}  // namespace kelvo::bench
