#include <QtQuickTest>

#include "wayland/Beenden.h"

// The QML tests of the keypad's Qt Quick front end; ctest gives the module's import path and the
// folder of the tests.
int main(int argc, char** argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    return kelvo::test::Beenden(quick_test_main(argc, argv, "kelvo_quick", nullptr));
}
