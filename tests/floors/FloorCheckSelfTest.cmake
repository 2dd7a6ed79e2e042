# The floor check catches what it is for: each case is a tree of one file
# with one include, which the check must pass or refuse.
#
#   cmake -DWORK_DIR=<scratch folder> -P FloorCheckSelfTest.cmake

cmake_minimum_required(VERSION 3.22)

set(check ${CMAKE_CURRENT_LIST_DIR}/FloorCheck.cmake)
#   file                     include                    expected
set(cases
  "enemies/A.cpp           | \"game/scGame.h\"         | refused"
  "bosses/boss9/A.cpp      | \"app/SceneLoop.h\"       | refused"
  "game/A.cpp              | \"app/SceneLoop.h\"       | refused"
  "front/A.h               | \"app/SceneLoop.h\"       | refused"
  "bullets/A.h             | \"front/scTitle.h\"       | refused"
  "player/A.cpp            | \"game/Hud.h\"            | refused"
  "core/A.h                | \"run/GameState.h\"       | refused"
  "run/A.cpp               | \"bosses/CBoss.h\"        | refused"
  "platform/A.cpp          | \"core/Task.h\"           | refused"
  "game/A.cpp              | \"front/scTitle.h\"       | refused"
  "front/A.cpp             | \"platform/TestHooks.h\"  | refused"
  "tools/sim/A.cpp         | <SDL.h>                   | refused"
  "tests/x/A_test.cpp      | \"SDL_image.h\"           | refused"
  "enemies/A.cpp           | \"run/GameState.h\"       | passed"
  "bosses/boss9/A.cpp      | \"items/CItem.h\"         | passed"
  "items/A.cpp             | \"player/CMyShip.h\"      | refused"
  "effects/A.h             | \"enemies/CEnemy.h\"      | refused"
  "items/A.cpp             | \"effects/Effects.h\"     | passed"
  "effects/A.cpp           | \"run/GameState.h\"       | passed"
  "bullets/A.cpp           | \"items/CItem.h\"         | passed"
  "player/A.cpp            | \"effects/CEffect.h\"     | passed"
  "player/A.cpp            | \"bosses/CBoss.h\"        | refused"
  "enemies/A.cpp           | \"bosses/boss3/Boss3.h\"  | refused"
  "bullets/A.h             | \"bosses/boss1/Boss1.h\"  | refused"
  "bosses/boss9/A.cpp      | \"bullets/CBullet.h\"     | passed"
  "bosses/boss9/A.cpp      | \"player/CMyShip.h\"      | passed"
  "bosses/boss9/A.cpp      | \"game/scGame.h\"         | refused"
  "game/A.cpp              | \"core/Scene.h\"          | passed"
  "front/A.cpp             | \"game/scGame.h\"         | passed"
  "app/A.cpp               | \"front/scTitle.h\"       | passed"
  "tests/x/A_test.cpp      | \"platform/TestHooks.h\"  | passed"
  "platform/A.cpp          | <SDL.h>                   | passed"
)

set(failures 0)
set(n 0)
foreach(c ${cases})
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  string(STRIP "${file}" file)
  string(STRIP "${include}" include)
  string(STRIP "${expected}" expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK_DIR}/case${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "#include ${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(got passed)
  else()
    set(got refused)
  endif()
  if(NOT got STREQUAL expected)
    message("${file} including ${include}: ${got}, expected ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "FloorCheckSelfTest: ${failures} case(s) wrong")
endif()
message(STATUS "FloorCheckSelfTest: ${n} cases right")
