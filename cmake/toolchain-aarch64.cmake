# 64-bit ARM panels (arm64: i.MX8, Raspberry Pi 4 and 5), Debian 12; see cmake/CrossToolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KELVO_TARGET_TRIPLE aarch64-linux-gnu)
set(KELVO_TARGET_ARCH arm64)
set(KELVO_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/CrossToolchain.cmake)
