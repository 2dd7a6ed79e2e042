# A private Xvfb for a window benchmark (sourced): sets WORK (a fresh
# folder), XPID, GPID (empty: the caller's game) and DISPLAY, and on exit
# stops the game and the server and removes WORK.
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

# Starts the game ($GAME) in WORK with its pacing log (PACE) and focuses its
# window once it has shown a frame: sets GPID and WID (needs
# tests/window/driver.sh).
start_game() {
    PACE=$WORK/pacing.log
    (cd "$WORK" && VELMORA_PACING_LOG="$PACE" exec "$GAME" 2>/dev/null) &
    GPID=$!
    wait_frames 1 120
    WID=$(xdotool search --onlyvisible --pid $GPID --name . | tail -1)
    timeout 30 xdotool windowfocus --sync "$WID" >/dev/null 2>&1
}
