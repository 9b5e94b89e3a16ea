#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "wayland/Beenden.h"

namespace {

// The QApplication lives while the tests run; listing the tests needs none, and so no display.
class QtAnwendung : public ::testing::Environment {
  public:
    QtAnwendung(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    static int qtArgc = argc;
    ::testing::AddGlobalTestEnvironment(new QtAnwendung(qtArgc, argv));
    return kelvo::test::Beenden(RUN_ALL_TESTS());
}
