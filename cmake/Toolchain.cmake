# Language level, warnings, sanitizers and the tools that keep rebuilds short.

option(FIVE_BANNERS_SANITIZE "Build under the sanitizers" OFF)
set(FIVE_BANNERS_SANITIZERS address,undefined,float-cast-overflow CACHE STRING "Which sanitizers, when built under them")
option(FIVE_BANNERS_FUZZ "Instrument for libFuzzer (needs clang)" OFF)
option(FIVE_BANNERS_WERROR "Treat warnings as errors" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Game figures must come out the same on every processor, so no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()
if(FIVE_BANNERS_WERROR)
    add_compile_options(-Werror)
endif()

if(FIVE_BANNERS_SANITIZE)
    set(sanitizers -fsanitize=${FIVE_BANNERS_SANITIZERS} -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    # Every test program links the whole game, instrumented: without position independence it needs no table of
    # relocations, which makes each a third smaller.
    add_link_options(${sanitizers} -no-pie)
endif()

if(FIVE_BANNERS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# The start-up, cold and once-only code of every file kept apart from the rest, rather than strewn among the code that
# runs: fewer of the game's code pages come into memory.
add_link_options($<$<CONFIG:Release>:-Wl,-z,keep-text-section-prefix>)
# A section for each function, so that the game's link can lay those that run side by side (src/CMakeLists.txt).
add_compile_options($<$<CONFIG:Release>:-ffunction-sections>)

# Thin archives: a layer is relinked without copying its objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
