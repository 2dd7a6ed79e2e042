#!/bin/bash
# The whole test suite built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks and any UB report fail it), including the
# 200,000-frame soak; then the libFuzzer targets (save file, input script,
# replay file) for a fixed number of runs.
# The same build's golden traces go to $BUILD/traces for tools/ci-traces.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-ci-asan}
JOBS=${JOBS:-$(nproc)}
# Runs of each fuzzer: about ten seconds each on CI's machine (the save
# target writes and reads a file on every run).
FUZZ_SAVE_RUNS=${FUZZ_SAVE_RUNS:-20000}
FUZZ_SCRIPT_RUNS=${FUZZ_SCRIPT_RUNS:-500000}
FUZZ_REPLAY_RUNS=${FUZZ_REPLAY_RUNS:-200000}

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON \
    -DVELMORA_BUILD_ASSETS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmora_tests velmora-sim fuzz_LoadSave fuzz_InputScript fuzz_ReplayFile
# The pictures and sounds of the main build (make test made them).
[ -d build/data ] && ln -sfn "$PWD/build/data" "$BUILD/data"

export VELMORA_HEADLESS=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$BUILD/traces"
echo "== test suite under ASan + UBSan"
# One process for the suite but the hostile-file cases.
VELMORA_TRACE_OUT="$PWD/$BUILD/traces" "$BUILD/velmora_tests" --gtest_brief=1 --gtest_filter='-HostileFiles.*'
# The hostile-file cases fork copies of the test process that run the game's
# and the runner's mains; they run in a process of their own, as CTest runs
# every case, so that no earlier case's state reaches those copies.
"$BUILD/velmora_tests" --gtest_brief=1 --gtest_filter='HostileFiles.*'

echo "== fuzzing LoadSave ($FUZZ_SAVE_RUNS runs) and the input-script reader ($FUZZ_SCRIPT_RUNS runs)"
corpus=$BUILD/fuzz-corpus
rm -rf "$corpus"
mkdir -p "$corpus/save" "$corpus/script"
# Real save files: the goldens (four replays), the same without replays, and
# the settings part alone (a short file).
cp tests/data/golden.sav "$corpus/save/replays.sav"
{ head -c 487 tests/data/golden.sav; head -c 20 /dev/zero; } >"$corpus/save/no-replays.sav"
head -c 28 tests/data/golden.sav >"$corpus/save/settings-only.sav"
cp tests/fuzz/scripts/*.txt "$corpus/script/"
# Bounded: a fixed number of runs, a time limit per input, and memory caps
# that an unbounded allocation would break.
fuzz_opts=(-timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 -seed=1 -print_final_stats=1)
TMPDIR=/dev/shm "$BUILD/fuzz_LoadSave" -runs="$FUZZ_SAVE_RUNS" "${fuzz_opts[@]}" -max_len=65536 "$corpus/save" 2>"$BUILD/fuzz-save.log" ||
    { tail -40 "$BUILD/fuzz-save.log"; exit 1; }
grep -E 'stat::number_of_executed_units|Done' "$BUILD/fuzz-save.log" | tail -2
"$BUILD/fuzz_InputScript" -runs="$FUZZ_SCRIPT_RUNS" "${fuzz_opts[@]}" -max_len=4096 "$corpus/script" 2>"$BUILD/fuzz-script.log" ||
    { tail -40 "$BUILD/fuzz-script.log"; exit 1; }
grep -E 'stat::number_of_executed_units|Done' "$BUILD/fuzz-script.log" | tail -2

echo "== fuzzing the replay-file reader ($FUZZ_REPLAY_RUNS runs)"
# Seeds: a short practice (its first forty frames) and a slot of the goldens
# as files.
mkdir -p "$corpus/replay"
"$BUILD/velmora-sim" run --practice 2 --difficulty N --frames 40 --out "$corpus/replay/short.vrp" >/dev/null
"$BUILD/velmora-sim" export --save tests/data/golden.sav --slot 0 --out "$corpus/replay/golden0.vrp" >/dev/null
"$BUILD/fuzz_ReplayFile" -runs="$FUZZ_REPLAY_RUNS" "${fuzz_opts[@]}" -max_len=262144 "$corpus/replay" 2>"$BUILD/fuzz-replay.log" ||
    { tail -40 "$BUILD/fuzz-replay.log"; exit 1; }
grep -E 'stat::number_of_executed_units|Done' "$BUILD/fuzz-replay.log" | tail -2
rm -rf /dev/shm/velmora_fuzz_save_*
