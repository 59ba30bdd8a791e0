# cmake -D FOLDER=<src/protocol/messages> -D OUTPUT=<file> -P ListMessages.cmake
#
# Writes the source file that enters every message struct of the folder into the catalogue, so that none can be
# forgotten. Two messages with one id stop the build.

file(GLOB headers RELATIVE ${FOLDER} ${FOLDER}/*.h)
foreach(header IN LISTS headers)
    string(APPEND includes "#include \"protocol/messages/${header}\"\n")
    file(READ ${FOLDER}/${header} source)
    string(REGEX MATCHALL "struct [A-Za-z0-9_]+ : Message<[^>]+>" declarations "${source}")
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
endforeach()

file(WRITE ${OUTPUT} "// Written by cmake/ListMessages.cmake.
${includes}#include \"protocol/reflect.h\"

std::span<const DeclaredMessage> declaredMessages() {
    static constexpr DeclaredMessage messages[] = {
${entries}    };
    return messages;
}
")
