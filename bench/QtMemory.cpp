// The memory of one keypad of the Qt front end at 1024, opened on a field: created only, and shown
// in a host window and painted.
#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "QtKeypad.h"
#include "Resident.h"

namespace {

using namespace kelvo;
using namespace kelvo::bench;

std::unique_ptr<KelvoEingabemaskeQt> Opened(QWidget* host) {
    auto keypad = std::make_unique<KelvoEingabemaskeQt>(host, std::make_shared<QuietMessages>());
    Open(*keypad, Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    return keypad;
}

}  // namespace

int main(int argc, char** argv) {
    QtSession session(argc, argv, 1024);
    std::vector<std::unique_ptr<KelvoEingabemaskeQt>> keypads;
    const auto created = MeasurePerInstance([&] { keypads.push_back(Opened(nullptr)); });
    std::printf("%s\n", Describe("Qt keypad, created and opened", created).c_str());

    QWidget host;
    host.resize(1024, 768);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        std::fprintf(stderr, "the host window was never exposed\n");
        return 1;
    }
    std::vector<std::unique_ptr<KelvoEingabemaskeQt>> shown;
    const auto painted = MeasurePerInstance([&] {
        shown.push_back(Opened(&host));
        shown.back()->show();
        QCoreApplication::processEvents();
        // Painted once, it moves out of the host's sight: keypads stacked on each other would all
        // be painted again with every new one.
        shown.back()->move(host.width(), 0);
        QCoreApplication::processEvents();
    });
    std::printf("%s\n", Describe("Qt keypad, shown in a host window", painted).c_str());

    if (session.ErrorReports() != 0) {
        std::fprintf(stderr, "error report: %s\n", session.LastErrorReport().c_str());
        return 1;
    }
    return 0;
}
