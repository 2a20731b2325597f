# WebAssembly with Debian's Emscripten: its own toolchain file, with the test programs run by
# node. emcmake would add node's --experimental-wasm-threads, which node 20 no longer accepts.
# Emscripten's tools load Debian's acorn: NODE_PATH=/usr/share/nodejs in the environment.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
find_program(VOLTDROP_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOLTDROP_NODE})
