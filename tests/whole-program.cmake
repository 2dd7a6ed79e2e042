# Whole-program checks beside the unit tests: libFuzzer targets (clang only,
# -DVELMORA_FUZZ=ON) and the real-window script under Xvfb.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/window/window.cmake)
