# 32-bit ARM panels with hardware floating point (armhf: i.MX6, older Raspberry Pi images),
# Debian 12; see cmake/CrossToolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(KELVO_TARGET_TRIPLE arm-linux-gnueabihf)
set(KELVO_TARGET_ARCH armhf)
set(KELVO_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/CrossToolchain.cmake)
