# cmake -D SCRIPT=<MirrorFolder.cmake> -D WORK=<folder> -P mirror_folder_test.cmake
#
# A mirrored folder keeps the very files that have not changed, so that a game reading it meanwhile never loses one;
# it takes the changed and the new, and drops what the source no longer has.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/from/kept.html "kept")
file(WRITE ${WORK}/from/changed.html "new")
file(WRITE ${WORK}/from/deeper/added.html "added")
file(WRITE ${WORK}/to/kept.html "kept")
file(WRITE ${WORK}/to/changed.html "old")
file(WRITE ${WORK}/to/gone.html "gone")

function(inode file variable)
    execute_process(COMMAND stat -c %i ${file} OUTPUT_VARIABLE number OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${variable} ${number} PARENT_SCOPE)
endfunction()

inode(${WORK}/to/kept.html before)
execute_process(COMMAND ${CMAKE_COMMAND} -D FROM=${WORK}/from -D TO=${WORK}/to -P ${SCRIPT} RESULT_VARIABLE failed)
inode(${WORK}/to/kept.html after)
if(failed OR NOT before STREQUAL after)
    message(FATAL_ERROR "an unchanged file was written again")
endif()
file(GLOB_RECURSE present RELATIVE ${WORK}/to ${WORK}/to/*)
list(SORT present)
if(NOT present STREQUAL "changed.html;deeper/added.html;kept.html")
    message(FATAL_ERROR "the mirror holds ${present}")
endif()
file(READ ${WORK}/to/changed.html changed)
if(NOT changed STREQUAL "new")
    message(FATAL_ERROR "a changed file was kept")
endif()
file(REMOVE_RECURSE ${WORK})
