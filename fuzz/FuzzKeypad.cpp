#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Checked.h"
#include "FuzzServices.h"
#include "OpStream.h"
#include "Session.h"

// AddressSanitizer as the harness needs it, unless ASAN_OPTIONS says otherwise. An input's
// objects live for that input alone, so a quarantine of 32 MB still holds every block an input
// freed, where the default 256 MB made each process carry a quarter of a gigabyte of freed
// memory; and fresh blocks are not filled, which cost a memset on every allocation.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:max_malloc_fill_size=0";
}

// libFuzzer's entry points: every input is a fresh host session on a fresh module state.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    kelvo::fuzz::RegisterServices();
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]) == "-print_final_stats=1") {
            kelvo::fuzz::PrintCheckedAtExit();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvo::fuzz::Reader reader(data, size);
    kelvo::fuzz::Session session;
    session.Run(reader);
    return 0;
}
