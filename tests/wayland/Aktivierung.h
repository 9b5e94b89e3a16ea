#pragma once

#include <QGuiApplication>
#include <QInputDevice>
#include <algorithm>

namespace kelvo::test {

// Whether a window of this process can become active, and so hold the keyboard focus. On Wayland
// the compositor activates a window when it gives it a seat's keyboard; one without a keyboard
// (the tests' headless weston, which has no seat at all) never does.
inline bool FensterWerdenAktiv() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        return true;
    }
    const auto geraete = QInputDevice::devices();
    return std::any_of(geraete.begin(), geraete.end(), [](const QInputDevice* g) {
        return g->type() == QInputDevice::DeviceType::Keyboard;
    });
}

}  // namespace kelvo::test
