# Cross-compiles for 64-bit ARM Linux against the system's multiarch :arm64 libraries, and runs what it built
# (the art packer, the tests) under user-mode emulation.
#
# The arm64 test preset leaves out the tests that draw depth-tested 3D into a multisampled framebuffer: there
# the software renderer crashes in the code that it generates for ARM, under the emulator, with or without the
# game. Everything else, the headless game included, runs as on the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the target's libraries")

find_program(TUPPENCE_EMULATOR qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TUPPENCE_EMULATOR})
