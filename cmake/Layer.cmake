# add_layer(<target> FILES <globs>... [EXCEPT <regex>] [USES <targets>...])
#
# A layer sees only its own headers and those of the layers it uses: each gets an include folder of
# links to its headers, and the source root is on nobody's path. Reaching across a boundary does not
# compile.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" EXCEPT "FILES;USES")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${layer_FILES})
    if(layer_EXCEPT)
        list(FILTER files EXCLUDE REGEX ${layer_EXCEPT})
    endif()

    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${includes})
    foreach(file IN LISTS files)
        if(file MATCHES "\\.h$")
            cmake_path(GET file PARENT_PATH folder)
            file(MAKE_DIRECTORY ${includes}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${file} ${includes}/${file} SYMBOLIC)
        endif()
    endforeach()

    list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
    add_library(${target} STATIC ${files})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
