# Targets follow the folders, so a new source file or folder needs no change to the build.

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex>
    <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <fmt/format.h>)

# A target that only holds a precompiled header, for others to reuse.
function(add_header_bundle name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${ARGN})
endfunction()

function(use_project_headers target bundle)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM ${bundle})
endfunction()

# Sets `result` to the folders below `root` that hold a file matching `pattern`.
function(find_folders result root pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${pattern})
  list(TRANSFORM files REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES files)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# One object library per folder of a layer (game/map/lifts gives game_map_lifts), gathered in a
# static library named after the layer. `main.cpp` is left to the executable.
function(add_layer layer)
  file(CONFIGURE OUTPUT ${layer}.cpp CONTENT "")
  add_library(${layer} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${layer}.cpp)

  find_folders(folders ${layer} *.cpp)
  foreach(folder IN LISTS folders)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
      continue()
    endif()

    string(REPLACE "/" "_" library ${folder})
    # The layer itself and the compiled content have taken these two names.
    if(library STREQUAL layer OR library STREQUAL game_data)
      set(library ${library}_root)
    endif()
    add_library(${library} OBJECT ${sources})
    use_project_headers(${library} standard_headers)
    target_link_libraries(${library} PRIVATE ${ARGN})
    target_link_libraries(${layer} PRIVATE ${library})
  endforeach()
endfunction()
