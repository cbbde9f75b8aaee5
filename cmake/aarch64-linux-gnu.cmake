# Cross-compiling for arm64 (aarch64) Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu) and the :arm64 development packages installed
# through multiarch (dpkg --add-architecture arm64). scripts/cross-arm64.sh
# installs them, builds with this file and runs the result under qemu-user.
#   cmake -S . -B build-cross/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch: libraries in /usr/lib/aarch64-linux-gnu, headers in /usr/include
# and /usr/include/aarch64-linux-gnu, which the cross compiler searches itself.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# pkg-config reads the arm64 packages' .pc files, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# GCC fuses a * b + c into one fused multiply-add on arm64 unless told not to,
# and x86-64 (without -march) has no such instruction: with contraction off both
# round every product and sum alike, so a seeded headless run can match.
set(CMAKE_C_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
# The build runs what it builds (the icon painter, the test listing) under qemu.
find_program(TOOP_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TOOP_QEMU_AARCH64}")
