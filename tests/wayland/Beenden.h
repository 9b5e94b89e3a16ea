#pragma once

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kelvo::test {

// The end of a test program. On Wayland, Qt's accessibility bridge starts Qt's D-Bus thread, and
// Qt 6.4 stops that thread only in a static destructor at exit, where its thread-local cleanup
// races the process's own: now and then the program died of a double free after every test had
// passed and printed. There the program leaves at once with its result, past the static
// destructors. LeakSanitizer, which runs at exit, is off on Wayland (tests/wayland/Wayland.cmake);
// offscreen the program ends as usual, and the leak check with it.
[[nodiscard]] inline int Beenden(int ergebnis) {
    if (qgetenv("QT_QPA_PLATFORM") != "wayland") {
        return ergebnis;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(ergebnis);
}

}  // namespace kelvo::test
