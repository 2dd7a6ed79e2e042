# Fails when the shipped binary reads VELMORA_RUN_INPUT, or when the fed one
# (the control) does not.
#   cmake -DSHIPPED=<velmora> -DFED=<velmora-fed> -P NoInputFeed.cmake
cmake_minimum_required(VERSION 3.22)

foreach(var SHIPPED FED)
  if(NOT EXISTS "${${var}}")
    message(FATAL_ERROR "NoInputFeed: ${var} (${${var}}) does not exist")
  endif()
endforeach()

file(STRINGS ${FED} fedHits REGEX "VELMORA_RUN_INPUT")
if(NOT fedHits)
  message(FATAL_ERROR "NoInputFeed: ${FED} does not name VELMORA_RUN_INPUT: the check cannot see the feed")
endif()
file(STRINGS ${SHIPPED} shippedHits REGEX "VELMORA_RUN_INPUT")
if(shippedHits)
  message(FATAL_ERROR "NoInputFeed: ${SHIPPED} reads VELMORA_RUN_INPUT: a fed run could enter the score table")
endif()
message(STATUS "NoInputFeed: only velmora-fed takes a fed run")
