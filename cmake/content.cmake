# Packs content/ into the folder beside the programs. The packer itself decides what is out of date.

add_custom_target(content ALL
    COMMAND pack build content "${CMAKE_BINARY_DIR}/content"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    COMMENT "Packing content")

foreach(program quellspire quellspire-server playtest samples)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()
