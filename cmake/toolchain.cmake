# Compiler, linker and cache settings that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # g++ 12 frees a capturing lambda inside a co_await expression twice.
    message(FATAL_ERROR "Quellspire needs clang 19 or newer. Run ./play, or configure with: cmake --preset release")
endif()

set(QS_OPTIMISE "-O2" CACHE STRING "Optimisation level")
set(QS_OPTIMISE_HOT "-O2" CACHE STRING "Optimisation level of the layers that every frame spends its time in")
set(QS_SANITIZE "" CACHE STRING "Comma-separated sanitizers")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# No fused multiply-add: one seed must give one battle on every machine.
add_compile_options(-ffp-contract=off -gline-tables-only -fdebug-compilation-dir=. -fno-color-diagnostics)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# The standard library of Debian 12 calls a function that it has deprecated itself, inside every stable sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)
include_directories("${CMAKE_SOURCE_DIR}/src")

if(QS_SANITIZE)
    add_compile_options(-fsanitize=${QS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QS_SANITIZE})
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
# CMake would also name the precompiled header's source, by a path that ccache cannot make relative.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
