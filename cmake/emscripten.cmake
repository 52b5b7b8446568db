# Toolchain for the web page's build: Debian's emscripten, whose own platform file sets the
# compilers; its JavaScript tools need Debian's node modules (NODE_PATH=/usr/share/nodejs).
find_program(MAZE_EMCC emcc REQUIRED)
get_filename_component(MAZE_EMCC_REAL ${MAZE_EMCC} REALPATH)
get_filename_component(EMSCRIPTEN_ROOT_PATH ${MAZE_EMCC_REAL} DIRECTORY)
include(${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)
# Every object may run on any of the page's threads: shared memory and atomics throughout.
# The host ends the program's threads by unwinding them with an exception, which emscripten
# does not catch unless asked (the prebuilt libraries have the JavaScript-based catching). The
# link asks for it; the objects that catch, or that an exception leaves holding a lock, ask
# for it in web/CMakeLists.txt: catching costs every call that might throw a trip through
# JavaScript, which the program's paths to the screen and keyboard cannot afford.
# The objects are optimised as one at the link (-flto), calls between files inlined where
# they pay: the page's Enter to picture a few per cent sooner (bench/web_page.sh), the module
# a tenth smaller. WebAssembly has no fused multiply-add, so no result can change.
set(CMAKE_C_FLAGS_INIT "-pthread -flto")
set(CMAKE_CXX_FLAGS_INIT "-pthread -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread -flto -sDISABLE_EXCEPTION_CATCHING=0")
