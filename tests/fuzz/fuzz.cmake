# libFuzzer targets, built only by clang with -DVELMORA_FUZZ=ON (the option
# is in cmake/BuildOptions.cmake). The game libraries need coverage for the
# fuzzer to steer: configure such a build with
# CMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link (tools/ci-sanitize.sh does).
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  foreach(target LoadSave InputScript ReplayFile)
    add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/${target}_fuzz.cpp)
    target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
  target_link_libraries(fuzz_LoadSave PRIVATE velmora_game)
  target_link_libraries(fuzz_ReplayFile PRIVATE velmora_game)
  target_link_libraries(fuzz_InputScript PRIVATE velmora_sim_lib)
endif()
