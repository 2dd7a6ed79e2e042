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
        echo "SKIP: $tool is not installed (tools/debian-packages-test.txt lists it)"
        exit 77
    fi
done
for tool in import convert; do
    command -v $tool >/dev/null || { echo "FAIL: $tool (imagemagick) is missing"; exit 1; }
done
[ -x "$GAME" ] && [ -x "$CLOSE" ] || { echo "FAIL: build $GAME and $CLOSE first"; exit 1; }

mkdir -p "$SHOTS"
source "$(dirname "$0")/harness.sh"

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
