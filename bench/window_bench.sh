#!/bin/bash
# The performance figures of the README, printed in one go (run from the
# repository root after `make test`, or `BUILD=dir bench/window_bench.sh`):
#   - headless golden replays: frames per second (logic only, logic + draw
#     submission), worst frame, bullet walk against its reference loop;
#   - under Xvfb: start-up time to the first presented frame, frame pacing
#     over 600 frames, peak memory of the game while playing, and each golden
#     replay rendered through the opengles2 renderer;
#   - asset generation time.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
GAME=$(cd "$BUILD" && pwd)/velmora
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== headless benchmarks"
VELMORA_HEADLESS=1 "$BUILD/velmora_bench" --benchmark_filter='Golden(LogicOnly|LogicAndDraw|WorstFrame)|BulletWalk' \
    2>/dev/null | grep -E 'Golden|Bullet'

WORK=$(mktemp -d)
XPID=""
GPID=""
trap '[ -n "$GPID" ] && kill $GPID 2>/dev/null; [ -n "$XPID" ] && kill $XPID 2>/dev/null; rm -rf "$WORK"' EXIT
# Xvfb picks a free display itself and writes it once it takes clients.
: >"$WORK/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 1200); do grep -q '^[0-9]' "$WORK/display" && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$WORK/display")

fail() { echo "window bench: $*" >&2; exit 1; }
source tests/window/driver.sh

echo "== start-up, pacing and memory of the real game (Xvfb, opengles2)"
# A save that has seen the story, so that it can be skipped into a run.
write_save "$WORK"
PACE=$WORK/pacing.log
start_us=$(($(date +%s%N) / 1000))
(cd "$WORK" && VELMORA_PACING_LOG="$PACE" exec "$GAME" 2>/dev/null) &
GPID=$!
# The story scene runs steadily: frames 300 to 900 lie in it. The waits count
# presented frames, so a busy machine only stretches them.
wait_frames 1 120
WID=$(xdotool search --onlyvisible --pid $GPID --name . | tail -1)
timeout 30 xdotool windowfocus --sync "$WID" >/dev/null 2>&1
wait_frames 950 300
# Skip the story, then through the title and the difficulty screen into play.
press space; wait_frames 360; press z; wait_frames 120; press z; wait_frames 120
for _ in $(seq 12); do press z; wait_frames 15; done
xdotool keydown z Left; wait_frames 240; xdotool keyup Left; xdotool keydown Right; wait_frames 240; xdotool keyup Right z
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

echo "== golden replays rendered in the window (opengles2), every frame timed"
"$BUILD/velmora_bench" --benchmark_filter='GoldenRender' 2>/dev/null | grep -E 'Golden'

if [ -x "$BUILD/velmora-assetgen" ]; then
    echo "== asset generation"
    s=$(date +%s%N)
    "$BUILD/velmora-assetgen" --out "$WORK/data" >/dev/null 2>&1
    echo "asset generation: $(( ($(date +%s%N) - s) / 1000000 )) ms, $(du -sh "$WORK/data" | cut -f1)"
fi
