#!/bin/bash
# Delay from a key press to the presented picture that shows it, in the real
# window under Xvfb (run from the repository root after `make test`, or
# `BUILD=dir bench/latency_bench.sh [presses]`). Three places, each pressed
# PRESSES times (default 50) at a random moment of the frame:
#   - the title's main menu (Down and Up in turn: the cursor moves at once),
#   - the difficulty menu (Down and Up, each once its cursor is at rest),
#   - play (Left and Right in turn: the ship's first move).
# A press counts from the moment xdotool has handed it to the X server to the
# end of the first present of a frame whose input word holds the key (the
# game's VELMORA_PACING_LOG): each of these screens acts on a key in the
# frame that reads it and draws after it. xdotool sleeps its key delay (12 ms
# unless told otherwise) after sending a key and before it exits, so that
# moment is taken with --delay 0: otherwise a picture shown during that sleep
# counted as shown before the press. The delay from before xdotool starts is
# printed beside it (the tool's own start-up included): the press reached
# the server between the two.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
GAME=$(cd "$BUILD" && pwd)/velmora
PRESSES=${1:-50}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

source bench/xvfb.sh

fail() { echo "latency bench: $*" >&2; exit 1; }
source tests/window/driver.sh

now_us() { local t; t=$(date +%s%N); echo $((t / 1000)); }

# The word of the last presented frame.
last_word() { count_frames; local l=${PACE_LINES[FRAMES - 1]:-0 0}; echo "${l#* }"; }

# Waits until a presented frame's word holds (or, with "clear", lacks) the bit.
wait_word() {
    local bit=$1 want=$2 deadline=$((SECONDS + 60)) w
    while :; do
        w=$(last_word)
        if [ "$want" = set ]; then (( (w & bit) != 0 )) && return 0; else (( (w & bit) == 0 )) && return 0; fi
        kill -0 "$GPID" 2>/dev/null || fail "the game ended"
        [ $SECONDS -ge $deadline ] && fail "no frame with word bit $bit $want for 60 s"
        nap 0.005
    done
}

# press_timed LABEL KEY BIT: one press at a random moment of a frame; writes
# "LABEL t0 t1 bit" to the press list.
press_timed() {
    nap "0.0$(printf '%02d' $((RANDOM % 17)))"
    local t0 t1
    t0=$(now_us); xdotool keydown --delay 0 "$2"; t1=$(now_us)
    echo "$1 $t0 $t1 $3" >>"$WORK/presses"
    wait_word "$3" set
    xdotool keyup --delay 0 "$2"
    wait_word "$3" clear
    wait_frames 2
}

write_save "$WORK"
start_game
# The logo, then skip the story into the title and let its intro finish.
wait_frames 300 300
press space; wait_frames 360

for i in $(seq "$PRESSES"); do
    if ((i % 2)); then press_timed title Down 1; else press_timed title Up 8; fi
done
# An even number of presses leaves the cursor on "start"; an odd one moves it back.
((PRESSES % 2)) && press Up
press z; wait_frames 120
for i in $(seq "$PRESSES"); do
    wait_frames 40   # the cursor slides to rest before it takes the next press
    if ((i % 2)); then press_timed menu Down 1; else press_timed menu Up 8; fi
done
((PRESSES % 2)) && { press Up; wait_frames 40; }
press z; wait_frames 240
for i in $(seq "$PRESSES"); do
    if ((i % 2)); then press_timed play Left 2; else press_timed play Right 4; fi
done
"$BUILD/velmora_wm_close" "$WID" 2>/dev/null || kill "$GPID"
wait $GPID
GPID=""

awk '
    FNR == NR { t[FNR] = $1; w[FNR] = $2; n = FNR; next }
    {
        label = $1; t0 = $2; t1 = $3; bit = $4
        for (i = 1; i <= n; i++) if (t[i] > t0 && int(w[i] / bit) % 2 == 1) break
        if (i > n) next
        k = ++count[label]; after[label, k] = (t[i] - t1) / 1000; before[label, k] = (t[i] - t0) / 1000
    }
    function sortlist(a, label, m,   i, j, v) {
        for (i = 1; i <= m; i++) s[i] = a[label, i]
        for (i = 2; i <= m; i++) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; j--) s[j + 1] = s[j]; s[j + 1] = v }
    }
    function median(m) { return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2 }
    END {
        split("title menu play", order, " ")
        for (o = 1; o <= 3; o++) {
            label = order[o]; m = count[label]
            if (!m) { printf "%s: no press reached the picture\n", label; continue }
            sortlist(after, label, m); ma = median(m); wa = s[m]
            sortlist(before, label, m); mb = median(m); wb = s[m]
            printf "%-5s %d presses: key to picture median %.1f ms (%.2f frames), worst %.1f ms; from before xdotool: median %.1f ms, worst %.1f ms\n",
                   label, m, ma, ma * 60 / 1000, wa, mb, wb
        }
    }' "$PACE" "$WORK/presses"
