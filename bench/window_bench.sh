#!/bin/bash
# The performance figures of the README, printed in one go (run from the
# repository root after `make test`, or `BUILD=dir bench/window_bench.sh`):
#   - headless golden replays: frames per second (logic only, logic + draw
#     submission), worst frame, bullet walk against its reference loop;
#   - under Xvfb: start-up time to the first presented frame, frame pacing
#     over 600 frames, peak memory of the game while playing, CPU time per
#     frame at the title, in a menu and in play, the delay from a key to the
#     picture (bench/latency_bench.sh), and each golden replay rendered
#     through the opengles2 renderer (SKIP_HEADLESS=1 and SKIP_RENDER=1
#     leave out the first and the last);
#   - asset generation time.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
GAME=$(cd "$BUILD" && pwd)/velmora
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if [ -z "${SKIP_HEADLESS:-}" ]; then
    echo "== headless benchmarks"
    VELMORA_HEADLESS=1 "$BUILD/velmora_bench" --benchmark_filter='Golden(LogicOnly|LogicAndDraw|WorstFrame)|BulletWalk' \
        2>/dev/null | grep -E 'Golden|Bullet'
fi

source bench/xvfb.sh

fail() { echo "window bench: $*" >&2; exit 1; }
source tests/window/driver.sh

echo "== start-up, pacing and memory of the real game (Xvfb, opengles2)"
# A save that has seen the story, so that it can be skipped into a run.
write_save "$WORK"
start_us=$(($(date +%s%N) / 1000))
# The story scene runs steadily: frames 300 to 900 lie in it. The waits count
# presented frames, so a busy machine only stretches them.
start_game
wait_frames 950 300
# CPU time of the whole game (Mesa's threads included) per presented frame
# over the next $1 frames: a busy machine stretches the frames, not this.
TICK_MS=$((1000 / $(getconf CLK_TCK)))
cpu_per_frame() {
    local c0 f0 c1
    c0=$(awk '{ print $14 + $15 }' /proc/$GPID/stat); count_frames; f0=$FRAMES
    wait_frames "$1"
    c1=$(awk '{ print $14 + $15 }' /proc/$GPID/stat); count_frames
    echo "$(( (c1 - c0) * TICK_MS * 1000 / (FRAMES - f0) ))"
}
# Skip the story, then through the title and the difficulty screen into play.
press space; wait_frames 360
title_us=$(cpu_per_frame 300)
press z; wait_frames 40
menu_us=$(cpu_per_frame 200)
press z; wait_frames 120
for _ in $(seq 12); do press z; wait_frames 15; done
xdotool keydown z Left; wait_frames 240; xdotool keyup Left; xdotool keydown Right
play_us=$(cpu_per_frame 240)
xdotool keyup Right z
rss=$(awk '/VmHWM/ { print $2 }' /proc/$GPID/status)
"$BUILD/velmora_wm_close" "$WID"
wait $GPID
GPID=""
awk -v start="$start_us" -v rss="$rss" '
    NR == 1 { printf "start-up to the first presented frame: %.0f ms\n", ($1 - start) / 1000 }
    NR >= 300 && NR <= 900 { t[NR] = $1 }
    END {
        worst = 0
        for (i = 301; i <= 900; i++) { p = t[i] - t[i - 1]; if (p > worst) worst = p; if (p > 20000) late++ }
        printf "pacing over 600 frames: %.2f fps, worst frame period %.2f ms, periods above 20 ms: %d\n",
               600 / ((t[900] - t[300]) / 1e6), worst / 1000, late + 0
        printf "peak memory (VmHWM) after the logo, story, title and 10 s of play: %.1f MB\n", rss / 1024
    }' "$WORK/pacing.log"
echo "CPU time per frame: title $((title_us / 1000)).$(printf '%03d' $((title_us % 1000))) ms," \
     "difficulty menu $((menu_us / 1000)).$(printf '%03d' $((menu_us % 1000))) ms," \
     "play $((play_us / 1000)).$(printf '%03d' $((play_us % 1000))) ms"

echo "== key to picture in the real window"
bench/latency_bench.sh 50 | sed 's/^/  /'


[ -n "${SKIP_RENDER:-}" ] && exit 0
echo "== golden replays rendered in the window (opengles2), every frame timed"
"$BUILD/velmora_bench" --benchmark_filter='GoldenRender' 2>/dev/null | grep -E 'Golden'

if [ -x "$BUILD/velmora-assetgen" ]; then
    echo "== asset generation"
    s=$(date +%s%N)
    "$BUILD/velmora-assetgen" --out "$WORK/data" >/dev/null 2>&1
    echo "asset generation: $(( ($(date +%s%N) - s) / 1000000 )) ms, $(du -sh "$WORK/data" | cut -f1)"
fi
