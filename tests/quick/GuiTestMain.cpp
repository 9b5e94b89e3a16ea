#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "wayland/Beenden.h"

namespace {

// A QGuiApplication and nothing more lives while the tests run: the Qt Quick front end must not
// need a QApplication. Listing the tests makes none, and so needs no display.
class QtQuickAnwendung : public ::testing::Environment {
  public:
    QtQuickAnwendung(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    static int qtArgc = argc;
    ::testing::AddGlobalTestEnvironment(new QtQuickAnwendung(qtArgc, argv));
    return kelvo::test::Beenden(RUN_ALL_TESTS());
}
