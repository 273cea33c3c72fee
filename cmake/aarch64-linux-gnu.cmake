# 64-bit ARM Linux, cross-compiled with Debian's g++-aarch64-linux-gnu against the arm64 multiarch
# libraries (Qt 6 from qt6-base-dev:arm64). Programs and tests run under qemu-user, started by
# CMake and CTest through the emulator, so binfmt_misc is not needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The multiarch loader and libraries sit where qemu looks by default; a -L prefix on top of them
# mixes two copies of the C library.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# moc and the other Qt build tools are the host's.
set(QT_HOST_PATH /usr)
