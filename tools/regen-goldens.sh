#!/bin/bash
# Records the golden replays again: tests/data/golden.sav (one replay slot per
# bot run cut at a frame limit), tests/data/golden-clear.sav (the whole game to
# the clear screen, one slot per difficulty, recorded with --invincible where
# tests/whole/GoldenRuns.h says so) and tests/data/golden-*.trace (the state
# hash of every 60th frame).
# Each slot is stored by the runner's --save, as the replay-save screen stores
# a run (final score, today's date), so `velmora-sim verify` accepts it.
# Run it ONLY when a change of game behaviour is meant; then commit the new
# files together with that change, so that the change is visible in review.
#
#   tools/regen-goldens.sh                   # in build/, as `make test` leaves it
#   BUILD=build-golden tools/regen-goldens.sh
#   tools/regen-goldens.sh --traces-only     # the state hash changed, play did not:
#                                            # the .sav files stay, only the traces
#                                            # are written again, after each slot has
#                                            # played to its recorded end and score
# The replays do not depend on the pictures and sounds (the fault tests show
# it), so only the test binary is built.
set -euo pipefail
TRACES_ONLY=0
case "${1:-}" in
    "") ;;
    --traces-only) TRACES_ONLY=1 ;;
    *) echo "usage: $0 [--traces-only]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc)}
tools/install-deps.sh --with-tests
# An existing build keeps its settings; a new one is a Release build.
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmora_tests
mkdir -p tests/data
export VELMORA_HEADLESS=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
if [ "$TRACES_ONLY" = 1 ]; then
    REGEN=GoldenRegen.DISABLED_TracesFromTheSlots
else
    REGEN=GoldenRegen.DISABLED_RecordWithTheBot
fi
VELMORA_GOLDEN_DIR="$PWD/tests/data" "$BUILD/velmora_tests" \
    --gtest_also_run_disabled_tests --gtest_filter="$REGEN"
# The new goldens must play back in the same build.
"$BUILD/velmora_tests" --gtest_filter='Runs/Golden.*'
git --no-pager diff --stat -- tests/data 2>/dev/null || true
