#include <gtest/gtest.h>

#include <QCoreApplication>

// The fields need a Qt event loop; the tests run it while they wait.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
