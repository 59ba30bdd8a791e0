# cmake -D FOLDER=<src/protocol/messages> -D OUTPUT=<folder> -P ListMessages.cmake
#
# Writes the source files that enter every message struct of the folder into the catalogue, so that none can be
# forgotten: one for each header, so that a change recompiles little, and all_headers.cpp, which calls them. Two
# messages with one id stop the build.

# Leaves the file alone when it is up to date.
function(write_source name text)
    file(CONFIGURE OUTPUT ${OUTPUT}/${name}.cpp CONTENT "// Written by cmake/ListMessages.cmake.\n${text}" @ONLY)
endfunction()

file(GLOB headers RELATIVE ${FOLDER} ${FOLDER}/*.h)
foreach(header IN LISTS headers)
    file(READ ${FOLDER}/${header} source)
    string(REGEX MATCHALL "struct [A-Za-z0-9_]+ : Message<[^>]+>" declarations "${source}")
    set(entries "")
    foreach(declaration IN LISTS declarations)
        string(REGEX MATCH "struct (.+) : Message<(.+)>" _ "${declaration}")
        set(name ${CMAKE_MATCH_1})
        set(id ${CMAKE_MATCH_2})
        if(DEFINED owner_${id})
            message(FATAL_ERROR "${header}: ${name} has the id ${id} of ${owner_${id}}")
        endif()
        set(owner_${id} ${name})
        string(APPEND entries "        {\"${name}\", reflectMessage<${name}>},\n")
    endforeach()

    cmake_path(GET header STEM stem)
    set(signature "std::vector<DeclaredMessage> messagesOf_${stem}()")
    string(APPEND signatures "${signature};\n")
    string(APPEND calls "        messagesOf_${stem}(),\n")
    write_source(${stem} "#include \"protocol/messages/${header}\"
#include \"protocol/reflect.h\"

${signature} {
    return {
${entries}    };
}
")
endforeach()

write_source(all_headers "#include \"protocol/reflect.h\"

${signatures}
std::vector<std::vector<DeclaredMessage>> declaredMessages() {
    return {
${calls}    };
}
")
