# The three kinds of target that the project repeats: a layer, a test suite and a benchmark.

function(rummy_add_subdirectories)
    foreach(folder IN LISTS ARGN)
        file(GLOB list_file CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(list_file)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

set(RUMMY_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp> <pugixml.hpp>)

# Carries the include root and the header libraries, and compiles their headers once for all layers.
function(rummy_base_target name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} STATIC ${source})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml)
    target_precompile_headers(${name} PRIVATE ${RUMMY_COMMON_HEADERS} ${ARGN})
endfunction()
rummy_base_target(rummy_base)

# rummy_layer(<name> [SHARED_PART] [DEPENDS <target>...]) makes rummy_<name> of every source below the folder.
# A SHARED_PART goes into the library that the launcher and the game module share.
function(rummy_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "SHARED_PART" "" "DEPENDS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|ModuleEntry)\\.cpp$")
    if(layer_SHARED_PART)
        add_library(rummy_${name} OBJECT ${sources})
        target_link_libraries(rummy_shared PRIVATE rummy_${name})
    else()
        add_library(rummy_${name} STATIC ${sources})
    endif()
    target_link_libraries(rummy_${name} PUBLIC rummy_base ${layer_DEPENDS})
    if(NOT name STREQUAL "platform")
        target_precompile_headers(rummy_${name} REUSE_FROM rummy_base)
    endif()
endfunction()

# rummy_tests(<target>...) makes <folder>_tests of every source below the folder, labelled with its name.
function(rummy_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_compile_options(${name}_tests PRIVATE -fPIC)
    target_link_libraries(${name}_tests PRIVATE rummy_test_main rummy_test_leak_rules ${ARGN})
    target_precompile_headers(${name}_tests REUSE_FROM rummy_test_base)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()
