#!/bin/bash
# A whole run to the clear screen in the real window. The game (velmora-fed:
# the shipped game plus the input feed), started from the title like any run,
# is fed the words of the N clear golden (VELMORA_RUN_INPUT) and watched at 8x; the rest is key presses: the replay
# is saved after the clear, then watched from the title's replay screen to
# its end. The score must enter the N table marked cleared, the saved replay
# must hold the very frames that were fed (so the window's run was the
# golden's run), and its playback must run its whole length before the title
# comes back.
#
#   tests/window/clear_test.sh BUILD_DIR [SHOT_DIR]
# Exit: 0 passed, 1 failed, 77 skipped (Xvfb or xdotool not installed).
set -uo pipefail
BUILD=$(cd "${1:?usage: clear_test.sh BUILD_DIR [SHOT_DIR]}" && pwd)
SHOTS=${2:-$BUILD/clear-shots}
GAME=$BUILD/velmora-fed
SIM=$BUILD/velmora-sim
GOLDEN=$(cd "$(dirname "$0")/../data" && pwd)/golden-clear.sav

for tool in Xvfb xdotool; do
    if ! command -v $tool >/dev/null; then
        echo "SKIP: $tool is not installed (tools/debian-packages-test.txt lists it)"
        exit 77
    fi
done
for tool in import convert od cmp; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
[ -x "$GAME" ] && [ -x "$SIM" ] || { echo "FAIL: build $GAME and $SIM first"; exit 1; }

mkdir -p "$SHOTS"
source "$(dirname "$0")/harness.sh"

finish() {
    if [ $FAILS -gt 0 ]; then
        echo "clear test: $FAILS failure(s); screenshots in $SHOTS"
        exit 1
    fi
    echo "clear test passed in ${SECONDS} s; screenshots in $SHOTS"
    exit 0
}

# The N clear golden (slot 0), as a replay file, and what it recorded.
RUN=$WORK/run.vrp
"$SIM" export --save "$GOLDEN" --slot 0 --out "$RUN" >/dev/null || { fail "cannot export the N clear golden"; finish; }
VERIFY=$("$SIM" verify --replay "$RUN" | grep '"type":"verify"')
FED=$(sed 's/.*"recordedFrames":\([0-9]*\).*/\1/' <<<"$VERIFY")
SCORE=$(sed 's/.*"recordedScore":\([0-9]*\).*/\1/' <<<"$VERIFY")
[[ $FED =~ ^[0-9]+$ && $SCORE =~ ^[0-9]+$ ]] || { fail "the golden does not verify: $VERIFY"; finish; }
echo "== the N clear golden: $FED frames, score $SCORE"

# Waits until "$@" succeeds while the game presents at most $1 more frames
# (and for at most 1500 s).
wait_until() {
    local budget=$1
    shift
    count_frames
    local until=$((FRAMES + budget)) deadline=$((SECONDS + 1500))
    until "$@"; do
        kill -0 "$GPID" 2>/dev/null || return 1
        count_frames
        [ "$FRAMES" -gt "$until" ] || [ $SECONDS -ge $deadline ] && return 1
        nap 0.2
    done
}
DIR=$WORK/clear
SAVE=$DIR/global.sav
# global.sav: the N table's first entry is bytes 28-44 (score, year, month,
# day as 32-bit words, then the cleared byte).
u32() { od -A n -t u4 -j "$1" -N 4 "$SAVE" 2>/dev/null | tr -d ' '; }
entered() { [ "$(u32 28)" != 0 ] && [ -n "$(u32 28)" ]; }
saved() { "$SIM" export --save "$SAVE" --slot 0 --out "$WORK/saved.vrp" >/dev/null 2>&1; }

mkdir -p "$DIR"
VELMORA_RUN_INPUT=$RUN start_game "$DIR" || finish
echo "== from the title into the fed run"
wait_for story 1200 && press_until space title && press_until z difficulty && press_until z play || finish
# Tab: watch at 8x, one frame in eight presented.
press Tab
echo "== the run to the clear screen"
if ! wait_until $((FED / 8 + 3000)) entered; then
    snap no-clear
    fail "no score entered the table within $((FED / 8 + 3000)) presented frames"
    finish
fi
snap clear
read -r score year month day <<<"$(od -A n -t u4 -j 28 -N 16 "$SAVE")"
cleared=$(od -A n -t u1 -j 44 -N 1 "$SAVE" | tr -d ' ')
echo "  table entry: score $score, $year/$month/$day, cleared $cleared"
[ "$score" = "$SCORE" ] || fail "the table holds $score, the golden scored $SCORE"
[ "$cleared" = 1 ] || fail "the entry is not marked cleared"
[ "$month" -ge 1 ] && [ "$month" -le 12 ] && [ "$day" -ge 1 ] && [ "$day" -le 31 ] || fail "bad date $year/$month/$day"

echo "== save the replay after the clear"
# The clear menu opens after 280 frames on "Save Replay"; the replay-save
# screen takes input from its 51st frame, on slot 1. A press the screen is not
# ready for does nothing, so press until the slot is used.
wait_frames 300
# The run made the table: the name entry comes first; Return keeps the name
# empty.
press Return
wait_frames 10
for _ in $(seq 8); do
    press z || break
    wait_until 150 saved && break
done
snap saved
if saved; then
    echo "  slot 1: $(od -A n -t u4 -j 36 -N 4 "$WORK/saved.vrp" | tr -d ' ') frames, cleared $(od -A n -t u1 -j 32 -N 1 "$WORK/saved.vrp" | tr -d ' ')"
    # Frame count, then every input word and seed; the CRC after them differs
    # only where the header does (the date).
    cmp -s <(tail -c +37 "$WORK/saved.vrp" | head -c -4) <(tail -c +37 "$RUN" | head -c -4) ||
        fail "the saved replay's frames differ from the fed golden's"
    [ "$(od -A n -t u1 -j 32 -N 1 "$WORK/saved.vrp" | tr -d ' ')" = 1 ] || fail "the saved replay is not marked cleared"
    "$SIM" verify --save "$SAVE" --slot 0 | grep -q '"ok":true' || fail "the saved replay does not verify"
else
    fail "the replay was never saved"
    finish
fi

echo "== the staff roll, left with Esc"
# After the save the staff roll rolls over the morning sky; Esc goes back.
wait_frames 150
snap staff-roll
press Escape
wait_for title 600 || finish

echo "== watch it from the title"
# The menu takes input once the title's intro (250 frames) is over. Replays is
# the third item; its screen opens on slot 1.
wait_frames 260
press Down && wait_frames 30 && press Down && wait_frames 30 && press z && wait_frames 120 && press_until z play || finish
press Tab
count_frames
START=$FRAMES
# Blind until shortly before its end (the ending's fog and faces are not
# the field's colours, so the check is only that the title is not back yet).
wait_frames $((FED / 8 - 400)) 1500 || finish
snap before-end
if is_title "$SHOTS/before-end.png"; then
    fail "the playback ended before its last frames"
    finish
fi
wait_for title 3000 after-playback || finish
count_frames
echo "  the playback presented $((FRAMES - START)) frames at 8x before the title came back"
finish
