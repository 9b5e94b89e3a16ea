// The memory of one keypad of the Qt front end at 1024, opened on a field, beside that of a
// QDoubleSpinBox and of a keypad made by hand of QPushButtons and QLabels: created only, and
// shown in a host window and painted.
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "HandKeypad.h"
#include "QtKeypad.h"
#include "Resident.h"

namespace {

using namespace kelvo;
using namespace kelvo::bench;

std::unique_ptr<QWidget> Keypad(QWidget* host) {
    auto keypad = std::make_unique<KelvoEingabemaskeQt>(host, std::make_shared<QuietMessages>());
    Open(*keypad, Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    return keypad;
}

std::unique_ptr<QWidget> ByHand(QWidget* host) {
    return std::make_unique<HandKeypad>(host);
}

std::unique_ptr<QWidget> SpinBox(QWidget* host) {
    auto box = std::make_unique<QDoubleSpinBox>(host);
    box->setDecimals(2);
    box->setRange(0, 999);
    return box;
}

using Make = std::unique_ptr<QWidget> (*)(QWidget* host);

// Each widget, once shown and painted, moves out of the host's sight: widgets stacked on each
// other would all be painted again with every new one.
PerInstance Shown(QWidget& host, Make make, std::vector<std::unique_ptr<QWidget>>& widgets) {
    return MeasurePerInstance([&] {
        widgets.push_back(make(&host));
        widgets.back()->show();
        QCoreApplication::processEvents();
        widgets.back()->move(host.width(), 0);
        QCoreApplication::processEvents();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QtSession session(argc, argv, 1024);
    // The host goes after the widgets on it, which it would otherwise delete a second time.
    QWidget host;
    std::vector<std::unique_ptr<QWidget>> widgets;
    const auto created = MeasurePerInstance([&] { widgets.push_back(Keypad(nullptr)); });
    const auto boxes = MeasurePerInstance([&] { widgets.push_back(SpinBox(nullptr)); });
    const auto hands = MeasurePerInstance([&] { widgets.push_back(ByHand(nullptr)); });

    host.resize(1024, 768);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        std::fprintf(stderr, "the host window was never exposed\n");
        return 1;
    }
    const auto shown = Shown(host, Keypad, widgets);
    const auto shownBoxes = Shown(host, SpinBox, widgets);
    const auto shownHands = Shown(host, ByHand, widgets);

    std::printf("%s\n", Describe("Qt keypad, created and opened", created).c_str());
    std::printf("%s\n", Describe("QDoubleSpinBox, created", boxes).c_str());
    std::printf("%s\n", Describe("Qt keypad, shown in a host window", shown).c_str());
    std::printf("%s\n", Describe("QDoubleSpinBox, shown in a host window", shownBoxes).c_str());
    std::printf("%s\n", Describe("hand-made keypad, created", hands).c_str());
    std::printf("%s\n", Describe("hand-made keypad, shown in a host window", shownHands).c_str());

    if (session.ErrorReports() != 0) {
        std::fprintf(stderr, "error report: %s\n", session.LastErrorReport().c_str());
        return 1;
    }
    return 0;
}
