# Shared part of the Windows cross toolchains; the including file sets
# FISCAREL_MINGW_TRIPLA (x86_64-w64-mingw32 or i686-w64-mingw32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${FISCAREL_MINGW_TRIPLA}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FISCAREL_MINGW_TRIPLA}-g++-posix)
set(CMAKE_RC_COMPILER ${FISCAREL_MINGW_TRIPLA}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${FISCAREL_MINGW_TRIPLA})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The DLL and the programs must load on a machine without the MinGW runtime
# DLLs (libstdc++, libgcc, libwinpthread): everything is linked in, and
# release builds are stripped.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Programs built here run under Wine (tests, test discovery).
find_program(FISCAREL_WINE NAMES wine)
if(FISCAREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FISCAREL_WINE})
endif()

# -O2 for release (cached first, so CMake's -O3 default does not follow):
# GCC 12's -O3 warns falsely (-Wrestrict) on string concatenations that the
# tests use a lot.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
