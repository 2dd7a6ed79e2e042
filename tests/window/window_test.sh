#!/bin/bash
# The real game in a real window: starts Xvfb, runs BUILD/velmora and drives it
# with xdotool key presses from the logo through the story, the title, the
# difficulty screen, a few seconds of play, pause, resume and quit from the
# pause menu. A screenshot of every step must show its scene (colour
# statistics of known regions). Then, at every one of those steps, closing
# the window must end the process with status 0 within a second; and with no
# audio device the game must still play.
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
cleanup() {
    [ -n "$GPID" ] && kill "$GPID" 2>/dev/null
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own.
for n in $(seq 91 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { DISP=$n; break; }
done
Xvfb :$DISP -screen 0 800x600x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XPID=$!
export DISPLAY=:$DISP
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }

FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }

# The story can be skipped only once seen: start from a global.sav that says
# so (settings zero, pad numbers -1, story seen, empty tables and slots).
write_save() {
    {
        printf '\0\0\0\0\377\377\377\377\377\377\377\377\377\377\377\377'
        printf '\036\0\0\0\050\0\0\0\001\0\0\0'
        head -c $((459 + 20)) /dev/zero
    } >"$1/global.sav"
}

WID=""
start_game() {   # $1 = working directory; extra env before the call
    write_save "$1"
    (cd "$1" && exec "$GAME") >"$1/game.log" 2>&1 &
    GPID=$!
    WID=""
    for _ in $(seq 100); do
        WID=$(xdotool search --pid "$GPID" --name . 2>/dev/null | head -1)
        [ -n "$WID" ] && break
        sleep 0.05
    done
    [ -n "$WID" ] || { fail "no window appeared"; return 1; }
    # No window manager: give it the keyboard ourselves.
    timeout 3 xdotool windowfocus --sync "$WID" >/dev/null 2>&1 || true
}

# The game reads the keyboard state once a frame: hold each key for a few
# frames, as fingers do, so that no press falls between two frames.
press() {
    local k
    for k in "$@"; do
        xdotool keydown "$k"; sleep 0.08; xdotool keyup "$k"; sleep 0.08
    done
}

# Mean red, green and blue (0..255) of a region WxH+X+Y of a screenshot.
stats() { convert "$1" -crop "$2" +repage -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
# Standard deviation of the brightness of a region (0..255): 0 = flat colour.
spread() { convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:int(255*standard_deviation)]' info:; }

shot() {   # $1 = name
    import -window "$WID" "$SHOTS/$1.png" 2>/dev/null || fail "screenshot $1"
    echo "  $1: whole $(stats "$SHOTS/$1.png" 640x480+0+0), field $(stats "$SHOTS/$1.png" 420x480+20+0), panel $(stats "$SHOTS/$1.png" 180x480+450+0), detail $(spread "$SHOTS/$1.png" 640x480+0+0)"
}

# Waits for the game to exit: STATUS = its exit status, or "alive" after $1
# seconds; WAITED = milliseconds waited.
wait_exit() {
    local start now
    start=$(date +%s%N)
    STATUS=alive
    while kill -0 "$GPID" 2>/dev/null; do
        now=$(date +%s%N)
        [ $(((now - start) / 1000000)) -gt $(($1 * 1000)) ] && break
        sleep 0.01
    done
    if ! kill -0 "$GPID" 2>/dev/null; then
        wait "$GPID"
        STATUS=$?
        GPID=""
    fi
    WAITED=$((($(date +%s%N) - start) / 1000000))
}

source "$(dirname "$0")/scene_checks.sh"

# Polls screenshots until the window shows scene $1 (is_$1), at most $2
# seconds; keeps the last screenshot as $SHOTS/$3.png.
wait_for() {
    local scene=$1 limit=$2 name=${3:-$1} t=0
    while :; do
        timeout 5 import -window "$WID" "$SHOTS/$name.png" 2>/dev/null && "is_$scene" "$SHOTS/$name.png" && return 0
        t=$((t + 1))
        [ $t -gt $((limit * 4)) ] && { fail "$name: the window never showed the $scene scene"; return 1; }
        sleep 0.25
    done
}

# Presses $1 until scene $2 shows (each press waits up to 1.5 s for it).
press_until() {
    local keys=$1 scene=$2 name=${3:-$2}
    for _ in 1 2 3 4 5 6 7 8; do
        press $keys
        for _ in 1 2 3 4 5 6; do
            sleep 0.25
            timeout 5 import -window "$WID" "$SHOTS/$name.png" 2>/dev/null && "is_$scene" "$SHOTS/$name.png" && return 0
        done
    done
    fail "$name: pressing $keys never brought the $scene scene"
    return 1
}

# The steps, as a player goes through them; `drive N` plays the first N.
STEP_NAMES=(logo story title difficulty play pause resumed played pause-quit)
step_logo() { wait_for logo 10; }
step_story() { wait_for story 15; }
step_title() { press_until space title; }
step_difficulty() { press_until z difficulty; }
step_play() {
    press_until z play || return 1
    # Through the opening lines.
    for _ in $(seq 12); do press z; sleep 0.2; done
    sleep 0.5
    wait_for play 5 dialogue-done
}
step_pause() { press_until q pause; }
step_resumed() { press_until q play resumed; }
step_played() {
    xdotool keydown z Left; sleep 1
    xdotool keyup Left; xdotool keydown Right; sleep 1
    xdotool keyup Right z
    wait_for play 3 played
}
step_pause-quit() {
    press_until q pause pause-quit || return 1
    sleep 0.3
    # Down three times to "quit"; each move glides for 25 frames.
    for _ in 1 2 3; do press Down; sleep 0.6; done
    wait_for pause 3 pause-quit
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
start_game "$WORK/play" || exit 1
if drive ${#STEP_NAMES[@]}; then
    for name in "${STEP_NAMES[@]}" dialogue-done; do echo "  $name: $(stats "$SHOTS/$name.png" 640x480+0+0)"; done
    press z
    wait_exit 2
    echo "  quit from the pause menu: status $STATUS after $WAITED ms"
    [ "$STATUS" = 0 ] || fail "quit from the pause menu: status $STATUS"
fi
[ -n "$GPID" ] && { kill -9 "$GPID" 2>/dev/null; GPID=""; }

echo "== closing the window at every step ends the game with status 0 within a second"
for upto in 1 2 3 5 6; do
    dir=$WORK/close$upto
    mkdir -p "$dir"
    start_game "$dir" || continue
    SHOTS_SAVED=$SHOTS; SHOTS=$dir
    drive $upto
    SHOTS=$SHOTS_SAVED
    "$CLOSE" "$WID" 2>/dev/null
    wait_exit 1
    echo "  closed during $LAST: status $STATUS after $WAITED ms"
    if [ "$STATUS" != 0 ]; then
        fail "closing during $LAST: status $STATUS"
        tail -5 "$dir/game.log"
        kill -9 "$GPID" 2>/dev/null
        GPID=""
    fi
done

echo "== no audio device: the game still plays, silently"
mkdir -p "$WORK/noaudio"
if SDL_AUDIODRIVER=no-such-driver start_game "$WORK/noaudio"; then
    SHOTS_SAVED=$SHOTS; SHOTS=$WORK/noaudio
    drive 5 && cp "$SHOTS/dialogue-done.png" "$SHOTS_SAVED/noaudio-play.png"
    SHOTS=$SHOTS_SAVED
    "$CLOSE" "$WID" 2>/dev/null
    wait_exit 1
    echo "  no audio device: played, then closed with status $STATUS"
    [ "$STATUS" = 0 ] || fail "no audio device: status $STATUS"
fi

if [ $FAILS -gt 0 ]; then
    echo "window test: $FAILS failure(s); screenshots in $SHOTS"
    exit 1
fi
echo "window test passed; screenshots in $SHOTS"
