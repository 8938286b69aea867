# Cross build for 32-bit Windows: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(FISCAREL_MINGW_TRIPLA i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-comum.cmake)
