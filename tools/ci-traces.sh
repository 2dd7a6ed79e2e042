#!/bin/bash
# The golden replays played back by differently built games must give the
# same state hashes: the release build of `make test` (g++ -O2), a debug build
# (g++ -O0) and the clang build of tools/ci-sanitize.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
DEBUG=${DEBUG_BUILD:-build-ci-debug}
JOBS=${JOBS:-$(nproc)}
export VELMORA_HEADLESS=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

cmake -S . -B "$DEBUG" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DVELMORA_BUILD_ASSETS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$DEBUG" -j "$JOBS" --target velmora_tests
[ -d build/data ] && ln -sfn "$PWD/build/data" "$DEBUG/data"

status=0
for b in build "$DEBUG"; do
    mkdir -p "$b/traces"
    VELMORA_TRACE_OUT="$PWD/$b/traces" "$b/velmora_tests" --gtest_brief=1 --gtest_filter='Runs/Golden.*' || status=1
done
# Each build also compared itself with the goldens; compare them directly too.
for b in "$DEBUG" build-ci-asan; do
    [ -d "$b/traces" ] || { echo "no traces from $b"; status=1; continue; }
    if diff -r build/traces "$b/traces" >/dev/null; then
        echo "traces of $b match the release build ($(ls build/traces | wc -l) replays)"
    else
        echo "traces of $b differ from the release build:"; diff -r build/traces "$b/traces" | head -20; status=1
    fi
done
exit $status
