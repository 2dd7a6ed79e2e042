# The floors of the game code, ground up:
#   platform < core < run < items and effects < player, enemies, bullets
#   < bosses < game < front < app
# A file may include its own floor and the floors below it, never one above:
# entities read the run through run/GameState.h, not through the scene, and
# the scenes derive from a base below them (core/Scene.h); there is no
# exception. Besides: only platform/ includes SDL, and no game code includes
# the test hooks (platform/TestHooks.h).
#
#   cmake -DSOURCE_DIR=<tree> -P FloorCheck.cmake
# prints every offending include and fails if there is one.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "FloorCheck: pass -DSOURCE_DIR=<source tree>")
endif()

set(level_platform 0)
set(level_core 1)
set(level_run 2)
set(level_items 3)
set(level_effects 3)
set(level_player 4)
set(level_enemies 4)
set(level_bullets 4)
set(level_bosses 5)
set(level_game 6)
set(level_front 7)
set(level_app 8)
set(floors platform core run items effects player enemies bullets bosses game front app)

set(faults "")

foreach(floor ${floors})
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${floor}/*.h ${SOURCE_DIR}/${floor}/*.cpp)
  foreach(src ${sources})
    file(STRINGS ${SOURCE_DIR}/${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
      string(REGEX MATCH "^[^/]+" top "${target}")
      if(NOT DEFINED level_${top})
        continue()
      endif()
      if(target STREQUAL "platform/TestHooks.h" AND NOT floor STREQUAL "platform")
        list(APPEND faults "${src}: includes ${target} (test hooks are for tests, benchmarks and the runner)")
      elseif(level_${top} GREATER level_${floor})
        list(APPEND faults "${src}: includes ${target}, a floor above ${floor}/")
      endif()
    endforeach()
  endforeach()
endforeach()

# SDL anywhere but the platform layer (build trees and hidden folders aside).
file(GLOB tops LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(top ${tops})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top MATCHES "^(platform|build.*|\\..*)$")
    continue()
  endif()
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.hpp ${SOURCE_DIR}/${top}/*.c ${SOURCE_DIR}/${top}/*.cpp)
  foreach(src ${sources})
    file(STRINGS ${SOURCE_DIR}/${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]SDL")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND faults "${src}: ${line} (only platform/ sees SDL)")
    endforeach()
  endforeach()
endforeach()

list(LENGTH faults count)
if(count GREATER 0)
  foreach(f ${faults})
    message("${f}")
  endforeach()
  message(FATAL_ERROR "FloorCheck: ${count} include(s) against the floors")
endif()
message(STATUS "FloorCheck: every include keeps to its floor")
