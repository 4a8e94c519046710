if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use Clang 19 (cmake --preset release) or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The economy's single-precision results must not depend on the processor.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # libstdc++ 12's stable_sort calls a function that it has deprecated itself.
    add_compile_options(-Wno-deprecated-declarations)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Thin archives only name their objects, so an edit does not copy the whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

# mold 1.10 can link a binary that the loader refuses (an empty TLS segment under GNU_RELRO), so lld links.
find_program(LLD NAMES ld.lld-19 ld.lld)
if(LLD)
    add_link_options(--ld-path=${LLD})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${CMAKE_SOURCE_DIR})
endif()

# Only library headers are precompiled, so that no edit in this tree rebuilds them.
function(landslide_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <charconv> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory>
        <optional> <ranges> <set> <string> <unordered_map> <vector>
        <boost/describe.hpp> <boost/json.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> ${ARGN})
endfunction()
