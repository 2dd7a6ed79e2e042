#!/bin/bash
# With no display to reach, the game must say so on standard error and exit
# with a non-zero status, never run on without a window; it must not be left
# running either. The display named is one no X server serves.
#
#   tests/window/no_display_test.sh BUILD_DIR
# Exit: 0 passed, 1 failed.
set -uo pipefail
BUILD=$(cd "${1:?usage: no_display_test.sh BUILD_DIR}" && pwd)
GAME=$BUILD/velmora
[ -x "$GAME" ] || { echo "FAIL: build $GAME first"; exit 1; }

WORK=$(mktemp -d)
GPID=""
cleanup() {
    [ -n "$GPID" ] && kill -9 "$GPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

for n in $(seq 99 160); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { DISP=$n; break; }
done

# No Wayland either, and no driver named: the game picks its own.
(cd "$WORK" && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VELMORA_HEADLESS DISPLAY=:$DISP \
    VELMORA_PACING_LOG="$WORK/pace.log" "$GAME") >"$WORK/out.log" 2>"$WORK/err.log" &
GPID=$!
start=$(date +%s%N)
# A game that runs on invisibly never ends by itself: give up after 60 s.
while kill -0 "$GPID" 2>/dev/null && [ $((($(date +%s%N) - start) / 1000000000)) -lt 60 ]; do sleep 0.02; done
if kill -0 "$GPID" 2>/dev/null; then
    echo "FAIL: with DISPLAY=:$DISP the game still runs after 60 s ($({ wc -l <"$WORK/pace.log"; } 2>/dev/null || echo 0) frames presented)"
    exit 1
fi
wait "$GPID"
status=$?
GPID=""
ms=$((($(date +%s%N) - start) / 1000000))
echo "DISPLAY=:$DISP: exit status $status after $ms ms"
grep -v '^ALSA\|^error: XDG_RUNTIME_DIR' "$WORK/err.log" | sed 's/^/  stderr: /'

FAILS=0
[ "$status" != 0 ] || { echo "FAIL: exit status 0"; FAILS=$((FAILS + 1)); }
grep -q "cannot open the game window" "$WORK/err.log" || { echo "FAIL: no message on standard error"; FAILS=$((FAILS + 1)); }
frames=$({ wc -l <"$WORK/pace.log"; } 2>/dev/null || echo 0)
[ "${frames:-0}" = 0 ] || { echo "FAIL: $frames frames presented without a window"; FAILS=$((FAILS + 1)); }
[ -e "$WORK/global.sav" ] && { echo "FAIL: global.sav written"; FAILS=$((FAILS + 1)); }
[ $FAILS = 0 ] && echo "no-display test passed"
exit $((FAILS > 0))
