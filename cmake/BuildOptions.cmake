# Every build option and every flag the whole tree is compiled with, in one
# place. The top CMakeLists.txt includes this before it declares a target, so
# the game, the runner, the asset generator, the tests, the benchmarks and the
# fuzzers are all built alike.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

# ---- What gets built ------------------------------------------------------
option(VELMORA_BUILD_ASSETS "Generate the asset tree" ON)
option(VELMORA_PACK_ASSETS "Also pack each top folder of the asset tree into <folder>.vel" OFF)
option(VELMORA_BUILD_TESTS "Build the test suite" ON)
option(VELMORA_BUILD_ASSET_TESTS "Build the asset generator's tests" ON)
option(VELMORA_BUILD_BENCHMARKS "Build the benchmarks" ON)
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# libFuzzer targets (tests/fuzz/): clang only; tools/ci-sanitize.sh configures
# such a build with CMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link.
option(VELMORA_FUZZ "Build the libFuzzer targets (clang)" OFF)

# ---- Determinism ----------------------------------------------------------
# Replays must play back bit for bit: no fused multiply-add contraction and
# never -ffast-math, on every compiler and optimisation level.
add_compile_options(-ffp-contract=off -fno-fast-math)

# ---- Warnings -------------------------------------------------------------
# On for every C++ target of the tree. The list stays a variable for a target
# that wants to name it.
set(VELMORA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${VELMORA_WARNINGS}>")

# ---- Sanitizers -----------------------------------------------------------
if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
