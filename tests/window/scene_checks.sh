# What each scene looks like in a screenshot of the 640 x 480 window, by the
# mean colour of known regions (sourced by window_test.sh). `is_SCENE FILE`
# succeeds when FILE shows that scene.
FIELD=420x480+20+0     # the playfield
PANEL=180x480+450+0    # the score panel beside it
BOTTOM=640x80+0+400
NAME=220x60+230+60     # the game's name on the title

# region_is FILE REGION CONDITION: CONDITION (awk) on the region's mean r, g, b.
region_is() {
    local r g b
    read -r r g b <<<"$(stats "$1" "$2" 2>/dev/null)"
    [ -n "$b" ] || return 1
    awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($3) }"
}

# Logo: dark blue-grey everywhere, the bottom included.
is_logo() { region_is "$1" 640x480+0+0 "r < 35 && g < 35 && b < 50 && b > r + 8" && region_is "$1" $BOTTOM "b > r + 8"; }
# Story: a night sky over black roofs (the bottom band is no longer blue).
is_story() { region_is "$1" 640x480+0+0 "r < 35 && b < 50 && b > 20" && region_is "$1" $BOTTOM "r + 4 >= b"; }
# Title: warm brass gears and the golden name, and no playfield frame at the
# left edge (a field full of golden bullets is warm too).
LEFT_EDGE=14x480+2+0
is_title() {
    region_is "$1" 640x480+0+0 "r > 55 && r >= b + 4" && region_is "$1" $NAME "r > b + 25" &&
        region_is "$1" $LEFT_EDGE "r > b"
}
# Difficulty: the gears still warm around a blue-grey panel that hides the
# name.
is_difficulty() { region_is "$1" 640x480+0+0 "r > 45 && r + 5 >= b" && region_is "$1" $NAME "b > r + 12"; }
# Play: the blue field beside the warm, bright score panel.
is_play() { region_is "$1" $FIELD "b > r + 12" && region_is "$1" $PANEL "r > b + 5 && r > 48"; }
# Pause: the same, with the whole screen dimmed under the menu.
is_pause() { region_is "$1" $FIELD "b > r + 12" && region_is "$1" $PANEL "r < 45"; }
