#!/usr/bin/env bash
# Plays the start of the game in a real window, as a player would: a virtual display, the game itself, and mouse
# events sent to its window. It accepts the agreement, makes the first tutorial move of stage 1 and checks that the
# game played it, then that a second copy on the same data folder is turned away. Exits 77 (skipped) when the virtual
# display or the input tool is missing.
#   window-run.sh GAME_BINARY
set -uo pipefail
game=${1:?the game binary}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- the game's log:" >&2
    tail -n 40 "$work/log" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
within() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
within 50 test -s "$work/display" || { cat "$work/xvfb.log"; fail "the virtual display did not start"; }
export DISPLAY=":$(head -n 1 "$work/display")"

SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --seed 1 --verbose >"$work/log" 2>&1 &
pids+=($!)
game_pid=$!

find_window() { window=$(xdotool search --onlyvisible --name '^Crumbfall$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
within 300 find_window || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X, $Y"

# A point of the window, given in thousandths of its width and height.
at() { echo $((X + WIDTH * $1 / 1000)) $((Y + HEIGHT * $2 / 1000)); }
press() {
    xdotool mousemove $(at "$1" "$2")
    sleep 0.05
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
}
drag() {
    xdotool mousemove $(at "$1" "$2")
    sleep 0.05
    xdotool mousedown 1
    for step in 1 2 3 4 5 6; do
        sleep 0.03
        xdotool mousemove $(at $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6)))
    done
    sleep 0.05
    xdotool mouseup 1
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }
entered() { alive && grep -qs '"Stage_Enter_0001"' "$work/data/events.jsonl"; }
swapped() { alive && grep -q 'Swap1- .*:31:.*:40' "$work/log"; }

# The agreement's Accept button, pressed until the first stage begins (the loading screen comes first).
accept() { press 693 770 && within 10 entered; }
within 40 accept || fail "the agreement was not accepted, or stage 1 did not begin"

# Stage 1 teaches its first move: the heart in column 4, row 3 goes down into the drop below it. The briefing and
# the page come first, so the move is tried until the game takes it.
move() { drag 499 488 499 549 && within 10 swapped; }
within 60 move || fail "the tutorial move was not played"

# The hearts it lines up clear and the board refills; the game must still be running once it has.
sleep 2
alive
echo "stage 1 entered, its tutorial move played"

# A second copy on the same folder would write its own state over this one's. It is turned away, saying which folder
# on standard error and, since that reaches no terminal here as from the desktop's menus, in a box of its own; once
# the box is closed it ends with a status that is not zero, and the first copy plays on.
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" >"$work/second.log" 2>&1 &
second_pid=$!
pids+=($second_pid)
# The box's title is a UTF-8 text, which a search by name does not see.
find_box() {
    for box in $(xdotool search --class '.*' 2>/dev/null); do
        [[ $(xdotool getwindowname "$box" 2>/dev/null) == "Crumbfall cannot start" ]] && return 0
    done
    return 1
}
within 100 find_box || fail "a second copy on the same folder showed no box"
xdotool key --window "$box" Return
ended() { ! kill -0 "$second_pid" 2>/dev/null; }
within 50 ended || fail "the second copy did not end once its box was closed"
wait "$second_pid"
(($? != 0)) || fail "the second copy ended with status 0"
grep -q "the data folder $work/data is in use by another copy of the game" "$work/second.log" ||
    fail "the second copy did not name the folder: $(cat "$work/second.log")"
alive
echo "a second copy on the same folder was turned away"
