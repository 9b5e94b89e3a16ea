#pragma once

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define KELVO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_ASAN 1
#endif
#endif

#ifdef KELVO_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kelvo::test {

// The memory in use, in bytes. Peak RSS (VmHWM) normally; under AddressSanitizer, whose freed-
// memory quarantine fills the RSS for a long while, the bytes the allocator holds for the program.
inline long Speicher() {
#ifdef KELVO_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::stol(zeile.substr(6)) * 1024;
        }
    }
    return -1;
#endif
}

}  // namespace kelvo::test
