# Driving the real game by its presented frames (sourced by
# tests/window/window_test.sh and bench/window_bench.sh). The caller sets
# GPID (the game's process), PACE (its VELMORA_PACING_LOG file) and defines
# fail(): nothing here sleeps a fixed time, so it holds however slowly the
# game runs.

# The story can be skipped only once seen: start from a global.sav that says
# so (settings zero, pad numbers -1, story seen, empty tables and slots).
write_save() {
    {
        printf '\0\0\0\0\377\377\377\377\377\377\377\377\377\377\377\377'
        printf '\036\0\0\0\050\0\0\0\001\0\0\0'
        head -c $((459 + 20)) /dev/zero
    } >"$1/global.sav"
}

# The test polls often while the game may get little of the machine: its
# waits neither fork nor take screenshots more than needed. nap = sleep
# without a process.
exec {NAPFD}<> <(:)
nap() { read -t "$1" -u "$NAPFD" _; return 0; }

# FRAMES = frames the game has presented so far (a line of its pacing log each).
count_frames() {
    FRAMES=0
    [ -f "$PACE" ] && { mapfile -t PACE_LINES <"$PACE"; FRAMES=${#PACE_LINES[@]}; }
    return 0
}
frames() { count_frames; echo "$FRAMES"; }

# Waits until the game has presented $1 more frames: at most $2 seconds (a
# hung game), default 180. Fails when the game is gone or hangs.
wait_frames() {
    count_frames
    local want=$((FRAMES + $1)) deadline=$((SECONDS + ${2:-180}))
    while count_frames; [ "$FRAMES" -lt "$want" ]; do
        kill -0 "$GPID" 2>/dev/null || { fail "the game ended while waiting for frames"; return 1; }
        [ $SECONDS -ge $deadline ] && { fail "the game presented no frames for ${2:-180} s"; return 1; }
        nap 0.03
    done
}

# Holds each key for two presented frames, then leaves it released for two:
# the game sees every press, however slowly it runs.
press() {
    local k
    for k in "$@"; do
        xdotool keydown "$k"; wait_frames 2 || { xdotool keyup "$k"; return 1; }
        xdotool keyup "$k"; wait_frames 2 || return 1
    done
}

