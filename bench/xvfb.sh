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
