# Third-party libraries. Programs are offered all of them, and the linker keeps the ones that are used.

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)

pkg_check_modules(RUNTIME REQUIRED
    SDL2_image SDL2_mixer cpp-httplib fmt freetype2 libcurl liblz4 openssl pugixml sdl2 sqlcipher zlib)
pkg_check_modules(ART REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

# Every file sees the same flags, which is what lets them share a precompiled header.
include_directories(SYSTEM ${RUNTIME_INCLUDE_DIRS})
add_compile_options(${RUNTIME_CFLAGS_OTHER})
set(QS_LIBRARIES ${RUNTIME_LIBRARIES} box2d Threads::Threads)
