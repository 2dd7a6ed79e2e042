# The real-window tests' harness (sourced by window_test.sh and
# clear_test.sh after they set GAME and SHOTS): a display of their own, the
# game started in a folder with a fresh global.sav, screenshots, and waits on
# the frames the game presents, never on time alone.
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

source "$(dirname "${BASH_SOURCE[0]}")/driver.sh"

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

source "$(dirname "${BASH_SOURCE[0]}")/scene_checks.sh"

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

