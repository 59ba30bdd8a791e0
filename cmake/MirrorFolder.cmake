# cmake -D FROM=<folder> -D TO=<folder> -P MirrorFolder.cmake
#
# Makes TO hold what FROM holds. Only a file that differs is written, to a file beside it that then takes its name, and
# only one that FROM lacks is removed: a game that reads TO meanwhile, as a fuzzer does while another run builds, never
# finds a file gone or half-written.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE wanted RELATIVE ${FROM} ${FROM}/*)
foreach(name IN LISTS wanted)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FROM}/${name} ${TO}/${name}
                    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
    if(differs)
        get_filename_component(folder ${TO}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        string(RANDOM LENGTH 8 part)
        file(COPY_FILE ${FROM}/${name} ${TO}/${name}.${part}.part)
        file(RENAME ${TO}/${name}.${part}.part ${TO}/${name})
    endif()
endforeach()
if(EXISTS ${TO})
    file(GLOB_RECURSE present RELATIVE ${TO} ${TO}/*)
    foreach(name IN LISTS present)
        if(NOT name IN_LIST wanted AND NOT name MATCHES "\\.part$")
            file(REMOVE ${TO}/${name})
        endif()
    endforeach()
endif()
