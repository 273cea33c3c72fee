# WebAssembly with Debian's emscripten; programs and tests run under node. emcc needs
# NODE_PATH=/usr/share/nodejs in the environment (scripts/test-platforms sets it).

# The generated loader trips over node's experimental fetch.
find_program(VARNHOLT_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VARNHOLT_NODE};--no-experimental-fetch")

find_program(VARNHOLT_EMCC emcc REQUIRED)
get_filename_component(emcc_dir "${VARNHOLT_EMCC}" REALPATH)
get_filename_component(emcc_dir "${emcc_dir}" DIRECTORY)
include("${emcc_dir}/cmake/Modules/Platform/Emscripten.cmake")

# Exceptions are caught (emscripten turns catching off by default), by WebAssembly's own exception
# handling: the JavaScript kind wraps every call that may throw, which made the page a fifth larger
# and each call slower. Stdout and files go straight to the host's file descriptors, byte for byte;
# memory grows with the whole-domain commands.
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1")
