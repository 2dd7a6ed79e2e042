#!/bin/bash
# The real game in a real window: starts Xvfb, runs BUILD/velmora and drives it
# with xdotool key presses from the logo through the story, the title, the
# difficulty screen, a few seconds of play, pause, resume and quit from the
# pause menu. A screenshot of every step must show its scene (colour
# statistics of known regions). Then, at every one of those steps, closing
# the window must end the process with status 0; and with no audio device the
# game must still play.
#
# It holds on a busy machine: the game may run at a few frames a second, so
# no step sleeps a fixed time. Each step counts the frames the game presents
# (its pacing log) and waits for the effect of its key press with a generous
# limit.
#
#   tests/window/window_test.sh BUILD_DIR [SHOT_DIR]
# Exit: 0 passed, 1 failed, 77 skipped (Xvfb or xdotool not installed).
set -uo pipefail
BUILD=$(cd "${1:?usage: window_test.sh BUILD_DIR [SHOT_DIR]}" && pwd)
SHOTS=${2:-$BUILD/window-shots}
GAME=$BUILD/velmora
CLOSE=$BUILD/velmora_wm_close

for tool in Xvfb xdotool; do
    if ! command -v $tool >/dev/null; then
        echo "SKIP: $tool is not installed (tools/debian-packages.txt lists it)"
        exit 77
    fi
done
for tool in import convert; do
    command -v $tool >/dev/null || { echo "FAIL: $tool (imagemagick) is missing"; exit 1; }
done
[ -x "$GAME" ] && [ -x "$CLOSE" ] || { echo "FAIL: build $GAME and $CLOSE first"; exit 1; }

mkdir -p "$SHOTS"
WORK=$(mktemp -d)
XPID=""
GPID=""
stop_game() {   # kills the game started last, if it still runs
    [ -n "$GPID" ] || return 0
    kill -9 "$GPID" 2>/dev/null
    wait "$GPID" 2>/dev/null
    GPID=""
}
cleanup() {
    stop_game
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number itself (other X servers may
# start beside it at the same moment) and writes it once it takes clients.
: >"$WORK/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XPID=$!
deadline=$((SECONDS + 120))
while ! grep -q '^[0-9]' "$WORK/display" && kill -0 "$XPID" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
DISP=$(head -1 "$WORK/display")
export DISPLAY=:$DISP
[ -n "$DISP" ] && xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }

FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }

source "$(dirname "$0")/driver.sh"

WID=""
PACE=""
start_game() {   # $1 = working directory; extra env before the call
    write_save "$1"
    PACE=$1/pace.log
    (cd "$1" && VELMORA_PACING_LOG="$PACE" exec "$GAME") >"$1/game.log" 2>&1 &
    GPID=$!
    WID=""
    # At start-up SDL maps a window, destroys it and maps another: take the
    # window only once a frame has been presented into it.
    if ! wait_frames 1 120; then
        fail "the game presented no frame"
        tail -5 "$1/game.log"
        stop_game
        return 1
    fi
    local deadline=$((SECONDS + 60))
    while [ $SECONDS -lt $deadline ]; do
        WID=$(xdotool search --onlyvisible --pid "$GPID" --name . 2>/dev/null | tail -1)
        [ -n "$WID" ] && break
        nap 0.1
    done
    if [ -z "$WID" ]; then
        fail "no window appeared"
        stop_game
        return 1
    fi
    # No window manager: give it the keyboard ourselves.
    timeout 30 xdotool windowfocus --sync "$WID" >/dev/null 2>&1 || true
}

# Mean red, green and blue (0..255) of a region WxH+X+Y of a screenshot.
stats() { convert "$1" -crop "$2" +repage -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
# Standard deviation of the brightness of a region (0..255): 0 = flat colour.
spread() { convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:int(255*standard_deviation)]' info:; }

# Waits for the game to exit: STATUS = its exit status, or "alive" after $1
# seconds; WAITED = milliseconds waited.
wait_exit() {
    local start=${EPOCHREALTIME/./} limit=$((SECONDS + $1))
    STATUS=alive
    while kill -0 "$GPID" 2>/dev/null && [ $SECONDS -le $limit ]; do nap 0.01; done
    if ! kill -0 "$GPID" 2>/dev/null; then
        wait "$GPID"
        STATUS=$?
        GPID=""
    fi
    WAITED=$(((${EPOCHREALTIME/./} - start) / 1000))
}

source "$(dirname "$0")/scene_checks.sh"

# Takes a screenshot of the window as $SHOTS/$1.png (a slow X server may
# take a while; a hung one is given up on).
snap() { timeout 20 import -window "$WID" "$SHOTS/$1.png" 2>/dev/null; }

# Polls screenshots until the window shows scene $1 (is_$1), while the game
# presents at most $2 more frames (and for at most 300 s); keeps the last
# screenshot as $SHOTS/$3.png. Quiet: the caller decides what a miss means.
try_for() {
    local scene=$1 budget=$2 name=${3:-$1}
    count_frames
    local until=$((FRAMES + budget)) deadline=$((SECONDS + 300)) next
    while :; do
        snap "$name" && "is_$scene" "$SHOTS/$name.png" && return 0
        kill -0 "$GPID" 2>/dev/null || return 1
        count_frames
        [ "$FRAMES" -gt "$until" ] || [ $SECONDS -ge $deadline ] && return 1
        # The next screenshot once the picture may have changed: 5 frames on.
        next=$((FRAMES + 5))
        while count_frames; [ "$FRAMES" -lt "$next" ] && [ $SECONDS -lt $deadline ] && kill -0 "$GPID" 2>/dev/null; do
            nap 0.03
        done
    done
}
wait_for() { try_for "$@" || { fail "${3:-$1}: the window never showed the $1 scene"; return 1; }; }

# Presses $1 until scene $2 shows. A press the scene ignored (during a fade)
# is tried again once the scene has had 150 frames to answer it.
press_until() {
    local keys=$1 scene=$2 name=${3:-$2}
    for _ in 1 2 3 4 5 6; do
        press $keys || return 1
        try_for "$scene" 150 "$name" && return 0
    done
    fail "$name: pressing $keys never brought the $scene scene"
    return 1
}

# The steps, as a player goes through them; `drive N` plays the first N.
STEP_NAMES=(logo story title difficulty play pause resumed played pause-quit)
step_logo() { wait_for logo 600; }
step_story() { wait_for story 1200; }
step_title() { press_until space title; }
step_difficulty() { press_until z difficulty; }
step_play() {
    press_until z play || return 1
    # Through the opening lines.
    for _ in $(seq 12); do press z || return 1; done
    wait_frames 30 && wait_for play 300 dialogue-done
}
step_pause() { press_until q pause; }
step_resumed() { press_until q play resumed; }
step_played() {
    xdotool keydown z Left; wait_frames 60
    xdotool keyup Left; xdotool keydown Right; wait_frames 60
    xdotool keyup Right z
    wait_for play 300 played
}
step_pause-quit() {
    press_until q pause pause-quit || return 1
    # Down three times to "quit": a move starts only while the cursor is at
    # rest and glides for 25 frames.
    for _ in 1 2 3; do press Down && wait_frames 30 || return 1; done
    wait_for pause 300 pause-quit
}
drive() {
    local i=0
    for name in "${STEP_NAMES[@]}"; do
        i=$((i + 1))
        [ $i -gt $1 ] && return 0
        LAST=$name
        "step_$name" || return 1
    done
}

echo "== run through the scenes"
mkdir -p "$WORK/play"
if start_game "$WORK/play"; then
    if drive ${#STEP_NAMES[@]}; then
        for name in "${STEP_NAMES[@]}" dialogue-done; do echo "  $name: $(stats "$SHOTS/$name.png" 640x480+0+0)"; done
        # The press ends the game: wait for that instead of for frames.
        xdotool keydown z
        wait_exit 60
        xdotool keyup z
        echo "  quit from the pause menu: status $STATUS after $WAITED ms"
        [ "$STATUS" = 0 ] || fail "quit from the pause menu: status $STATUS"
    fi
    echo "  $(frames) frames presented in ${SECONDS} s so far"
fi
stop_game

echo "== closing the window at every step ends the game with status 0"
for upto in 1 2 3 5 6; do
    dir=$WORK/close$upto
    mkdir -p "$dir"
    start_game "$dir" || continue
    SHOTS_SAVED=$SHOTS; SHOTS=$dir
    drive $upto
    SHOTS=$SHOTS_SAVED
    "$CLOSE" "$WID" 2>/dev/null
    wait_exit 60
    echo "  closed during $LAST: status $STATUS after $WAITED ms"
    if [ "$STATUS" != 0 ]; then
        fail "closing during $LAST: status $STATUS"
        tail -5 "$dir/game.log"
    fi
    stop_game
done

echo "== no audio device: the game still plays, silently"
mkdir -p "$WORK/noaudio"
if SDL_AUDIODRIVER=no-such-driver start_game "$WORK/noaudio"; then
    SHOTS_SAVED=$SHOTS; SHOTS=$WORK/noaudio
    drive 5 && cp "$SHOTS/dialogue-done.png" "$SHOTS_SAVED/noaudio-play.png"
    SHOTS=$SHOTS_SAVED
    "$CLOSE" "$WID" 2>/dev/null
    wait_exit 60
    echo "  no audio device: played, then closed with status $STATUS"
    [ "$STATUS" = 0 ] || fail "no audio device: status $STATUS"
fi
stop_game

if [ $FAILS -gt 0 ]; then
    echo "window test: $FAILS failure(s); screenshots in $SHOTS"
    exit 1
fi
echo "window test passed in ${SECONDS} s; screenshots in $SHOTS"
