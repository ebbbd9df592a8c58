# Scene names and build indices, and the named layers, from assets/build.json into two headers:
# LayerNames.h (the engine's layer names) and GameNames.h (scene constants for the game). A bad table
# stops the configure step with the file, the JSON pointer and what is wrong.
#
# Included from the top CMakeLists.txt, or run alone (the tests do):
#   cmake -DBUILD_JSON=assets/build.json -DOUT_DIR=out -P cmake/GameNames.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(_names_fail where what)
  message(FATAL_ERROR "${BUILD_JSON}: ${where}: ${what}")
endfunction()

# A C++ identifier for a name: letters, digits and underscores kept, everything else dropped. It must
# differ from the identifiers already given (seen) to earlier names of the same kind (what).
function(_names_identifier name where what seen out)
  string(REGEX REPLACE "[^A-Za-z0-9_]" "" id "${name}")
  if(id STREQUAL "" OR id MATCHES "^[0-9]")
    _names_fail("${where}" "\"${name}\" cannot be a C++ name (it must start with a letter or _)")
  endif()
  if(id IN_LIST seen)
    _names_fail("${where}" "\"${name}\" gives the same C++ name as an earlier ${what} (${id})")
  endif()
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

# Stops unless the document's member key is there and of JSON type want (ARRAY, OBJECT).
function(_names_expect doc key want missing wrong)
  string(JSON t ERROR_VARIABLE err TYPE "${doc}" ${key})
  if(err)
    _names_fail("/${key}" "${missing}")
  endif()
  if(NOT t STREQUAL want)
    _names_fail("/${key}" "${wrong}")
  endif()
endfunction()

function(_names_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(busrace_write_names)
  if(NOT EXISTS "${BUILD_JSON}")
    _names_fail("/" "the file cannot be read")
  endif()
  file(READ "${BUILD_JSON}" doc)
  string(JSON root_type ERROR_VARIABLE err TYPE "${doc}")
  if(err)
    _names_fail("/" "not JSON (${err})")
  endif()
  if(NOT root_type STREQUAL "OBJECT")
    _names_fail("/" "expected {\"scenes\": [...], \"layers\": {...}}")
  endif()
  string(JSON nkeys LENGTH "${doc}")
  if(nkeys GREATER 0)
    math(EXPR last "${nkeys} - 1")
    foreach(i RANGE ${last})
      string(JSON key MEMBER "${doc}" ${i})
      if(NOT key STREQUAL "scenes" AND NOT key STREQUAL "layers")
        _names_fail("/${key}" "unknown key \"${key}\"")
      endif()
    endforeach()
  endif()

  # Scenes, in build order.
  _names_expect("${doc}" scenes ARRAY "\"scenes\" is missing" "expected a list of scene names")
  string(JSON nscenes LENGTH "${doc}" scenes)
  if(nscenes EQUAL 0)
    _names_fail("/scenes" "lists no scene")
  endif()
  set(scene_lines "")
  set(order "")
  set(seen_names "")
  set(seen_ids "")
  math(EXPR last "${nscenes} - 1")
  foreach(i RANGE ${last})
    string(JSON t TYPE "${doc}" scenes ${i})
    if(NOT t STREQUAL "STRING")
      _names_fail("/scenes/${i}" "expected a text")
    endif()
    string(JSON name GET "${doc}" scenes ${i})
    if(name STREQUAL "")
      _names_fail("/scenes/${i}" "a scene name cannot be empty")
    endif()
    if(name IN_LIST seen_names)
      _names_fail("/scenes/${i}" "\"${name}\" is listed twice")
    endif()
    _names_identifier("${name}" "/scenes/${i}" scene "${seen_ids}" id)
    list(APPEND seen_names "${name}")
    list(APPEND seen_ids "${id}")
    _names_literal("${name}" lit)
    string(APPEND scene_lines "inline constexpr BuildScene ${id}{${lit}, ${i}};\n")
    list(APPEND order "${id}")
  endforeach()

  # Named layers.
  _names_expect("${doc}" layers OBJECT "\"layers\" is missing" "expected {\"name\": layer number, ...}")
  string(JSON nlayers LENGTH "${doc}" layers)
  set(layer_lines "")
  set(table "")
  set(seen_numbers "")
  set(seen_ids "")
  if(nlayers GREATER 0)
    math(EXPR last "${nlayers} - 1")
    foreach(i RANGE ${last})
      string(JSON name MEMBER "${doc}" layers ${i})
      # JSON pointer escapes: ~ as ~0, / as ~1.
      string(REPLACE "~" "~0" ptr "${name}")
      string(REPLACE "/" "~1" ptr "${ptr}")
      set(where "/layers/${ptr}")
      if(name STREQUAL "")
        _names_fail("${where}" "a layer name cannot be empty")
      endif()
      string(JSON t TYPE "${doc}" layers "${name}")
      string(JSON number GET "${doc}" layers "${name}")
      if(NOT t STREQUAL "NUMBER")
        string(TOLOWER "${t}" kind)
        string(REPLACE "string" "text" kind "${kind}")
        _names_fail("${where}" "expected a layer number from 0 to 31, got a ${kind}")
      endif()
      if(NOT number MATCHES "^[0-9]+$" OR number GREATER 31)
        _names_fail("${where}" "expected a layer number from 0 to 31, got ${number}")
      endif()
      if(number IN_LIST seen_numbers)
        _names_fail("${where}" "layer ${number} is named twice")
      endif()
      _names_identifier("${name}" "${where}" layer "${seen_ids}" id)
      list(APPEND seen_numbers "${number}")
      list(APPEND seen_ids "${id}")
      _names_literal("${name}" lit)
      set(layer_${number} "${id}")
      set(literal_${number} "${lit}")
    endforeach()
  endif()
  # In layer order (a JSON object has none of its own).
  foreach(number RANGE 31)
    if(DEFINED layer_${number})
      string(APPEND layer_lines "inline constexpr int ${layer_${number}} = ${number};\n")
      string(APPEND table "    {${number}, ${literal_${number}}},\n")
    endif()
  endforeach()

  list(JOIN order ", " order)
  file(CONFIGURE OUTPUT "${OUT_DIR}/LayerNames.h" @ONLY CONTENT [[
#pragma once
// Written by CMake from assets/build.json: the named layers. A renamed layer fails the build.
namespace layers {

struct Named {
  int layer;
  const char* name;
};
inline constexpr Named kNamed[] = {
@table@};

@layer_lines@
}  // namespace layers
]])
  file(CONFIGURE OUTPUT "${OUT_DIR}/GameNames.h" @ONLY CONTENT [[
#pragma once
// Written by CMake from assets/build.json: scene names with their build indices, and the named
// layers. A renamed or moved scene fails the build.
#include "LayerNames.h"

namespace scenes {

struct BuildScene {
  const char* name;
  int buildIndex;
};
@scene_lines@
inline constexpr BuildScene kBuildOrder[] = {@order@};

}  // namespace scenes
]])
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  busrace_write_names()
else()
  set(BUILD_JSON "${CMAKE_SOURCE_DIR}/assets/build.json")
  set(OUT_DIR "${CMAKE_BINARY_DIR}/generated")
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BUILD_JSON}")
  busrace_write_names()
endif()
