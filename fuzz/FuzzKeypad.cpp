#include <cstddef>
#include <cstdint>

#include "FuzzServices.h"
#include "OpStream.h"
#include "Session.h"

// libFuzzer's entry points: every input is a fresh host session on a fresh module state.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvo::fuzz::RegisterServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvo::fuzz::Reader reader(data, size);
    kelvo::fuzz::Session session;
    session.Run(reader);
    return 0;
}
