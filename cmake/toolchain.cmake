# Compiler settings that every target shares, and the helpers that declare our targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# g++ 12 reports overlaps that cannot happen inside std::string, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
add_link_options(-pthread -fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/geometric.hpp> <glm/vec2.hpp>)

# Precompiles the given headers once, for any number of targets to reuse.
function(tarnwick_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Adds every .cpp below the given folders to a target.
function(tarnwick_add_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# A library of every .cpp below the given folders. Components, assets and commands register themselves as the
# program starts, so a program gets all of a library's objects, also those that nothing refers to by name.
function(tarnwick_library name)
  add_library(${name} OBJECT)
  tarnwick_add_folders(${name} ${ARGN})
  target_sources(${name} INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# Links system libraries by their pkg-config names, hidden from whoever links the target in turn.
function(tarnwick_use_packages target)
  foreach(package ${ARGN})
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    # Feature macros of the C library would rule out the precompiled header, and g++ enables them anyway.
    list(FILTER ${package}_CFLAGS_OTHER EXCLUDE REGEX "_SOURCE")
    set_target_properties(PkgConfig::${package} PROPERTIES INTERFACE_COMPILE_OPTIONS "${${package}_CFLAGS_OTHER}")
    target_link_libraries(${target} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()
