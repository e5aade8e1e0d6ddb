# The kinds of target that the project is made of. Sources are globbed: adding a file is all it takes.

# A precompiled header and the flags that go with it, for qs_compile_like().
function(qs_flavour name)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(pch_${name} OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
    target_compile_options(pch_${name} PUBLIC ${ARGN})
    target_precompile_headers(pch_${name} PRIVATE <precompiled.h>)
    target_include_directories(pch_${name} SYSTEM PUBLIC "${CMAKE_SOURCE_DIR}/cmake")

    # The compiled header holds its checkout's path, so it is not cached, and ccache is given a sum without the path.
    set_target_properties(pch_${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/precompiled.h)
    file(SHA256 "${CMAKE_SOURCE_DIR}/cmake/precompiled.h" sum)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/CMakeFiles/pch_${name}.dir/cmake_pch.hxx.pch.sum"
         CONTENT "${sum} ${RUNTIME_fmt_VERSION}")
endfunction()

qs_flavour(plain ${QS_OPTIMISE})
qs_flavour(hot ${QS_OPTIMISE_HOT})
qs_flavour(tests -O0 -DQS_TESTS)

function(qs_compile_like target flavour)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:pch_${flavour},INTERFACE_COMPILE_OPTIONS>)
    target_include_directories(${target} SYSTEM PRIVATE "${CMAKE_SOURCE_DIR}/cmake")
    target_precompile_headers(${target} REUSE_FROM pch_${flavour})
endfunction()

# Everything in a folder but its main.cpp. An object library, because components register themselves from their own
# files and the linker would leave them in an archive.
function(qs_library name folder flavour)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} "${CMAKE_BINARY_DIR}/empty.cpp")
    qs_compile_like(${name} ${flavour})
endfunction()

# One folder of src/. HOT layers are optimised even in the quick presets.
macro(qs_layer name)
    if("${ARGN}" STREQUAL "HOT")
        qs_library(${name} src/${name} hot)
    else()
        qs_library(${name} src/${name} plain)
    endif()
    list(APPEND QS_LAYERS ${name})
    set(QS_LAYERS_UP_TO_${name} ${QS_LAYERS})
endmacro()

function(qs_check_layers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS src/*.h src/*.cpp)
    add_custom_command(OUTPUT layers.checked
        COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_layers.py" "${CMAKE_SOURCE_DIR}/src" ${QS_LAYERS}
        COMMAND "${CMAKE_COMMAND}" -E touch layers.checked
        DEPENDS ${files} cmake/check_layers.py
        COMMENT "Checking the layers' includes")
    add_custom_target(check_layers ALL DEPENDS layers.checked)
endfunction()

function(qs_link target layer)
    target_link_libraries(${target} PRIVATE ${QS_LAYERS_UP_TO_${layer}} ${ARGN} ${QS_LIBRARIES})
endfunction()

function(qs_program name main)
    cmake_parse_arguments(ARG "" "UP_TO" "USES" ${ARGN})
    file(GLOB source CONFIGURE_DEPENDS "${main}")
    if(source)
        add_executable(${name} ${source})
        qs_compile_like(${name} plain)
        qs_link(${name} ${ARG_UP_TO} ${ARG_USES})
    endif()
endfunction()

# tools/common, which the tools draw their contact sheets with.
function(qs_shared_tool_code)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS tools/common/*.cpp)
    add_library(tools_common STATIC ${sources})
    qs_compile_like(tools_common plain)
    target_include_directories(tools_common PUBLIC "${CMAKE_SOURCE_DIR}/tools")
    target_link_libraries(tools_common PUBLIC ${ARG_USES})
endfunction()

# One folder of tools/: a library, which the tests link too, and the program around it.
function(qs_tool name)
    cmake_parse_arguments(ARG "" "UP_TO" "USES" ${ARGN})
    qs_library(${name}_lib tools/${name} plain)
    target_include_directories(${name}_lib PUBLIC "${CMAKE_SOURCE_DIR}/tools")
    target_link_libraries(${name}_lib PUBLIC ${ARG_USES})
    qs_program(${name} tools/${name}/main.cpp UP_TO ${ARG_UP_TO} USES ${name}_lib ${ARG_USES})
endfunction()
