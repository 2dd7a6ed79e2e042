# The floors as a test: no include reaches up a floor, only platform/ sees
# SDL (tests/floors/FloorCheck.cmake); and the check itself refuses what it
# should.
add_test(NAME FloorCheck
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/floors/FloorCheck.cmake)
add_test(NAME FloorCheckSelfTest
  COMMAND ${CMAKE_COMMAND} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/floor-cases
          -P ${CMAKE_CURRENT_LIST_DIR}/floors/FloorCheckSelfTest.cmake)
