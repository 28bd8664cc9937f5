# embed(<target> <function> FROM <folder> FILES <globs>... [JOIN_LINES])
#
# Builds files into the target and defines `std::string_view quill::<function>(std::string_view name)`,
# where a name is a file's path below the folder, without its ending. The bytes lie in read-only
# pages, so they cost nothing until they are read.
function(embed target function)
    cmake_parse_arguments(PARSE_ARGV 2 embed JOIN_LINES FROM FILES)
    list(TRANSFORM embed_FILES PREPEND ${embed_FROM}/)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${embed_FROM} ${embed_FILES})
    if(NOT files)
        message(FATAL_ERROR "Nothing to embed in ${embed_FROM}")
    endif()

    foreach(file IN LISTS files)
        set(path ${embed_FROM}/${file})
        if(embed_JOIN_LINES)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
            file(READ ${path} text)
            string(REGEX REPLACE "[\r\n]" "" text "${text}")
            set(path ${PROJECT_BINARY_DIR}/generated/${function}/${file})
            file(GENERATE OUTPUT ${path} CONTENT "${text}")
        endif()
        cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE name)
        string(MAKE_C_IDENTIFIER ${function}_${name} symbol)
        string(APPEND definitions "EMBED(${symbol}, \"${path}\")\n")
        string(APPEND lookups "    LOOK_UP(${symbol}, \"${name}\")\n")
        list(APPEND paths ${path})
    endforeach()

    set(source ${PROJECT_BINARY_DIR}/generated/${function}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths}")
    target_sources(${target} PRIVATE ${source})
endfunction()
