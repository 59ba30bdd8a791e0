# add_layer(<name> FOLDERS <folder>... [SEES <layer>...] [USES <library>...])
#
# A static library of every source file under the folders. SEES names the layers that it may include;
# USES names third-party libraries, which stay private to it.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;SEES;USES")
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_SEES} PRIVATE ${LAYER_USES})
    precompile_standard_headers(${name})
endfunction()

function(precompile_standard_headers target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
        <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h> ${ARGN})
endfunction()
