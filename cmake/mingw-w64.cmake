# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads); programs and tests
# run under wine. Give the folder of the libraries built for Windows in CMAKE_FIND_ROOT_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each program carries its C++ runtime: one file to download, nothing to install beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(QUANDREL_WINE wine)
if(QUANDREL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUANDREL_WINE})
endif()
