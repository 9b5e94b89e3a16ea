// The main of the web driver's program: the page gives the arguments and hears the status, as a
// shell would, once every case ran.
#include <emscripten/val.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    emscripten::val::global("kelvoTreiber").call<void>("ende", status);
    return status;
}
