#pragma once

#include <QQuickWindow>
#include <filesystem>

namespace kelvo::demo {

// The scripted operator session of the Widgets demo on the QML screen: taps through the window
// system on the fields, the lock switch and the keypad's keys, a screenshot after each stage
// (QQuickWindow::grabWindow) and a transcript in `dir`. Returns the exit code: 0 when every
// step wrote what it should and raised the events it should.
int RunQuickTour(QQuickWindow& window, const std::filesystem::path& dir);

}  // namespace kelvo::demo
