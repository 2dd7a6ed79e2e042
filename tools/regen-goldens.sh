#!/bin/bash
# Records the golden replays again: tests/data/golden.sav (one replay slot per
# bot run) and tests/data/golden-*.trace (the state hash of every 60th frame).
# Run it ONLY when a change of game behaviour is meant; then commit the new
# files together with that change, so that the change is visible in review.
#
#   tools/regen-goldens.sh            # builds in build-golden/ (Release)
#   BUILD=build tools/regen-goldens.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-golden}
JOBS=${JOBS:-$(nproc)}
tools/install-deps.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null
targets=velmora_tests
# Record with the pictures present, as the suite plays them back.
cmake --build "$BUILD" --target help | grep -q velmora_assets && targets="$targets velmora_assets"
cmake --build "$BUILD" -j "$JOBS" --target $targets
mkdir -p tests/data
export VELMORA_HEADLESS=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
VELMORA_GOLDEN_DIR="$PWD/tests/data" "$BUILD/velmora_tests" \
    --gtest_also_run_disabled_tests --gtest_filter='GoldenRegen.DISABLED_RecordWithTheBot'
# The new goldens must play back in the same build.
"$BUILD/velmora_tests" --gtest_filter='Runs/Golden.*'
git --no-pager diff --stat -- tests/data 2>/dev/null || true
