#include <QtQuickTest>

// The QML tests of the keypad's Qt Quick front end; ctest gives the module's import path and the
// folder of the tests.
QUICK_TEST_MAIN(kelvo_quick)
