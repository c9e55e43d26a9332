# A folder of code is a target, and a new source file needs no mention here.

option(CRUMBFALL_UNITY "Compile the sources of each directory together, for a quick build from scratch" OFF)
# Both the precompiled headers and the unity build let a source use what it never included. A build with neither shows
# each missing include as an error.
option(CRUMBFALL_PRECOMPILED_HEADERS "Precompile the common headers of other people's libraries" ON)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

# Precompiled headers hold other people's headers only, so that no edit of ours rebuilds everything.
set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# Without CRUMBFALL_PRECOMPILED_HEADERS the target still carries the flags of those who would use the headers.
function(add_precompiled_headers name)
    add_library(${name} OBJECT ${empty_source})
    if(CRUMBFALL_PRECOMPILED_HEADERS)
        target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
    endif()
endfunction()

# Compiles `target` with the precompiled `headers`, and so with the flags that they were made with.
function(use_precompiled_headers target headers)
    if(CRUMBFALL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${headers})
    endif()
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${headers},COMPILE_OPTIONS>)
endfunction()

add_precompiled_headers(game_headers)
add_precompiled_headers(engine_headers)
target_compile_options(engine_headers PRIVATE ${CRUMBFALL_ENGINE_FLAGS})

# The sources of one directory become one translation unit, so their file-local names must differ.
function(compile_by_directory target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes an included source for a header, and then objects to every lambda in a coroutine.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH directory)
        string(MAKE_C_IDENTIFIER ${directory} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# A build without precompiled headers and without the unity build also compiles each header of the folder on its own,
# so that a header that leans on what its includers happen to include before it fails as well.
function(compile_headers_alone target folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.h)
    foreach(excepted IN LISTS ARGN)
        list(FILTER headers EXCLUDE REGEX "^${excepted}/")
    endforeach()
    foreach(header IN LISTS headers)
        set(source ${PROJECT_BINARY_DIR}/headers-alone/${header}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        target_sources(${target} PRIVATE ${source})
    endforeach()
endfunction()

# add_folder(<target> STATIC|OBJECT <folder> [EXCEPT <sub-folder>...] [HEADERS <precompiled headers>])
# makes a library of every source under the folder but main.cpp.
function(add_folder target kind folder)
    cmake_parse_arguments(arg "" HEADERS EXCEPT ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    foreach(excepted IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${excepted}/")
    endforeach()
    if(NOT sources)
        set(sources ${empty_source})
    endif()
    if(NOT arg_HEADERS)
        set(arg_HEADERS game_headers)
    endif()
    add_library(${target} ${kind} ${sources})
    use_precompiled_headers(${target} ${arg_HEADERS})
    if(CRUMBFALL_UNITY)
        compile_by_directory(${target} ${sources})
    elseif(NOT CRUMBFALL_PRECOMPILED_HEADERS)
        compile_headers_alone(${target} ${folder} ${arg_EXCEPT})
    endif()
endfunction()

# add_program(<target> <main source> <library>...)
function(add_program target main)
    add_executable(${target} ${main})
    target_compile_definitions(${target} PRIVATE CRUMBFALL_VERSION="${PROJECT_VERSION}")
    target_link_libraries(${target} PRIVATE ${ARGN})
    use_precompiled_headers(${target} game_headers)
endfunction()
