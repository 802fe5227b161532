#!/usr/bin/env bash
# Starts the built program the way a user does (no arguments) on the X
# display it is given (a private Xvfb: run it through tests/run_under_xvfb.sh)
# and drives it with real X input events from xdotool:
#   - the main window " Air End : KTRb2516" appears with an 807 x 549 inside;
#   - no crosshair shows on the chart at start; presses on the chart's frame
#     move nothing; a left press on a chart pixel puts the crosshair, one
#     pixel wide, through that pixel's column and row (checked in xwd
#     screenshots of the window);
#   - "Air End" opens the drawing window " KTRb2516", and a second press opens
#     no second one;
#   - "Close" ends the program with exit status 0 and leaves no window.
#
# Usage: run_real_window.sh PROGRAM XWD_PROBE
# Needs xdotool, xwininfo (x11-utils) and xwd (x11-apps); a
# missing tool is a failure, not a skip. On failure the screenshots and logs
# are kept and their folder is printed.
set -uo pipefail

export LC_ALL=C
program=${1:-}
probe=${2:-}

# Window positions inside the main window. The chart's pixel (c, r) lies at
# (33 + c, 33 + r): Picture1 stands at (32, 32) with a one-pixel border.
readonly CHART_X=33 CHART_Y=33 CHART_COLUMNS=550 CHART_ROWS=440
readonly -a CROSSHAIR=(255 192 192)
readonly MARKER=8                  # the marker square's side, drawn over the lines
readonly -a AIR_END_BUTTON=(756 164)  # Command4 at (720, 152), 73 x 25
readonly -a CLOSE_BUTTON=(756 292)    # Command3 at (720, 280), 73 x 25
readonly -a SPEED_BAR_RIGHT=(588 504) # right arrow of HScroll1 at (16, 496), 581 x 17
# Picture1's one-pixel frame around the chart: window column 32 and row 473.
readonly FRAME_LEFT=32 FRAME_BOTTOM=473
readonly MAIN_CAPTION=" Air End : KTRb2516"
readonly DRAWING_CAPTION=" KTRb2516"

started=$EPOCHREALTIME
work=""
program_pid=""
keep_work=0

say() { printf '[%6ss] %s\n' "$(elapsed)" "$*"; }
elapsed() {
    local now=${EPOCHREALTIME/./} then=${started/./}
    local ms=$(( (now - then) / 1000 ))
    printf '%d.%02d' $((ms / 1000)) $((ms % 1000 / 10))
}

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    if [[ $BASHPID != "$$" ]]; then
        # Inside a $(...) or <(...): the script itself has to end.
        kill -USR1 "$$"
        exit 1
    fi
    [[ -n $work ]] && keep_work=1
    if [[ -n $work && -s $work/program.log ]]; then
        echo "--- program output ---" >&2
        tail -n 40 "$work/program.log" >&2
    fi
    exit 1
}

alive() { # true while PID runs (a zombie counts as ended)
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [[ -n $state && $state != Z ]]
}

stop() { # stops a process this script started, by its id
    local pid=$1 i
    [[ -n $pid ]] || return 0
    if alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        for ((i = 0; i < 40; i++)); do alive "$pid" || break; sleep 0.05; done
        alive "$pid" && kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop "$program_pid"
    [[ -n $work ]] || return 0
    if ((keep_work)); then
        echo "Screenshots and logs kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM HUP
trap 'keep_work=1; exit 1' USR1

# Runs "$@" until it succeeds, for at most $1 seconds.
wait_for() {
    local seconds=$1; shift
    local deadline=$(( ${EPOCHREALTIME/./} + seconds * 1000000 ))
    until "$@"; do
        (( ${EPOCHREALTIME/./} < deadline )) || return 1
        sleep 0.05
    done
}

# --- what the test needs ----------------------------------------------------
[[ -n $program && -n $probe ]] || fail "usage: $0 PROGRAM XWD_PROBE"
[[ -x $program ]] || fail "program not found or not executable: $program"
[[ -x $probe ]] || fail "xwd probe not found or not executable: $probe"
for tool in xdotool xwininfo xwd; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh --tests installs it)"
done
program=$(readlink -f "$program")
probe=$(readlink -f "$probe")
work=$(mktemp -d "${TMPDIR:-/tmp}/realwindow.XXXXXX") || fail "cannot make a work folder"

[[ -n ${DISPLAY:-} ]] || fail "no X display (run through tests/run_under_xvfb.sh)"
export QT_QPA_PLATFORM=xcb
say "on display $DISPLAY"

# --- start the program ------------------------------------------------------
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

# Window ids of visible windows whose caption is exactly $1.
windows_named() {
    local pattern=$1
    pattern=${pattern//./\\.}
    xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null
}
caption_of() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p'; }
geometry_of() { xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w " " h}'; }
program_running() { alive "$program_pid" || fail "the program ended early"; }
one_window_named() { program_running; [[ $(windows_named "$1" | wc -l) -eq 1 ]]; }

wait_for 20 one_window_named "$MAIN_CAPTION" ||
    fail "no window captioned \"$MAIN_CAPTION\" within 20 s; visible windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do printf '"%s" ' "$(caption_of "$w")"; done)"
main=$(windows_named "$MAIN_CAPTION")
say "main window $main"

caption=$(caption_of "$main")
[[ $caption == "$MAIN_CAPTION" ]] || fail "main window caption is \"$caption\", expected \"$MAIN_CAPTION\""
size=$(geometry_of "$main")
[[ $size == "807 549" ]] || fail "main window inside is $size, expected 807 549"

# --- screenshots ------------------------------------------------------------
screenshot() { # dumps window $1 to $work/$2.xwd, which becomes $dump
    dump=$work/$2.xwd
    xwd -id "$1" -silent >"$dump" 2>>"$work/xwd.log" || fail "xwd could not dump window $1"
}
ask_probe() { "$probe" "$dump" "$@" || fail "xwd_probe $* on $dump failed"; }
match() { ask_probe match "$@" "${CROSSHAIR[@]}"; }   # -> "matched total longest"

# The chart has been painted once its white ground, grid and curves show:
# an unpainted window is all one colour.
chart_painted() {
    screenshot "$main" start
    local colours
    colours=$(ask_probe colours $CHART_X $CHART_Y $((CHART_X + CHART_COLUMNS - 1)) $((CHART_Y + CHART_ROWS - 1)))
    ((colours >= 4))
}
wait_for 10 chart_painted || fail "the chart was not painted within 10 s ($dump)"

# Where the crosshair shows in the last screenshot, as "COLUMN ROW" counts of
# crosshair pixels down chart column $1 and along chart row $2.
crosshair_counts() {
    local column=$((CHART_X + $1)) row=$((CHART_Y + $2))
    local down along
    down=$(match $column $CHART_Y $column $((CHART_Y + CHART_ROWS - 1)))
    along=$(match $CHART_X $row $((CHART_X + CHART_COLUMNS - 1)) $row)
    echo "${down%% *} ${along%% *}"
}

# True when the crosshair runs through chart pixel ($1, $2) in the last
# screenshot: all of that column and row is crosshair colour but for at most
# the marker's side, and the neighbouring columns and rows hold no such line
# (the lines are one pixel wide and in the right place).
crosshair_through() {
    local c=$1 r=$2 down along d
    read -r down along < <(crosshair_counts "$c" "$r")
    ((down >= CHART_ROWS - MARKER && along >= CHART_COLUMNS - MARKER)) || return 1
    for d in -1 1; do
        read -r down along < <(crosshair_counts $((c + d)) $((r + d)))
        ((down <= MARKER && along <= MARKER)) || return 1
    done
}

describe_crosshair() { # for failure messages
    local c=$1 r=$2 all
    all=$(match $CHART_X $CHART_Y $((CHART_X + CHART_COLUMNS - 1)) $((CHART_Y + CHART_ROWS - 1)))
    echo "crosshair pixels: down column $c / along row $r = $(crosshair_counts "$c" "$r") (of $CHART_ROWS / $CHART_COLUMNS)," \
         "columns $((c - 1)),$((c + 1)) = $(crosshair_counts $((c - 1)) "$r" | cut -d' ' -f1),$(crosshair_counts $((c + 1)) "$r" | cut -d' ' -f1)," \
         "rows $((r - 1)),$((r + 1)) = $(crosshair_counts "$c" $((r - 1)) | cut -d' ' -f2),$(crosshair_counts "$c" $((r + 1)) | cut -d' ' -f2)," \
         "whole chart = ${all%% *}; screenshot $dump"
}

click() { # window, x, y: a real pointer move and left press/release
    xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "xdotool could not click at ($2, $3)"
}

# --- the crosshair: parked off the chart, then on the pressed pixel ---------
column=304 row=139
all=$(match $CHART_X $CHART_Y $((CHART_X + CHART_COLUMNS - 1)) $((CHART_Y + CHART_ROWS - 1)))
[[ ${all%% *} -eq 0 ]] ||
    fail "crosshair colour on the chart before any input: $(describe_crosshair $column $row)"
say "no crosshair on the chart at start"

# --- presses on the chart's frame move nothing ------------------------------
# A press on the left frame beside row 139 and one on the bottom frame under
# column 300; then one step of the speed bar, which brings the vertical line
# to column 0. The events of one client are handled in order: once that line
# shows, the presses on the frame have been handled too, and neither may have
# put a line on row 139 or column 300.
click "$main" $FRAME_LEFT $((CHART_Y + 139))
click "$main" $((CHART_X + 300)) $FRAME_BOTTOM
click "$main" "${SPEED_BAR_RIGHT[@]}"
step_shows() {
    program_running
    screenshot "$main" frame
    local down
    read -r down _ < <(crosshair_counts 0 139)
    ((down >= CHART_ROWS - MARKER))
}
wait_for 5 step_shows ||
    fail "after the presses on the chart's frame and one step of the speed bar the vertical line is not on column 0 (did a press on the frame move it?): $(describe_crosshair 0 139)"
read -r _ along < <(crosshair_counts 0 139)
read -r down _ < <(crosshair_counts 300 139)
((along <= MARKER && down <= MARKER)) ||
    fail "presses on the chart's frame moved the cursor: $(describe_crosshair 300 139)"
say "presses on the chart's frame moved nothing"

click "$main" $((CHART_X + column)) $((CHART_Y + row))
pressed_shows() { program_running; screenshot "$main" press; crosshair_through $column $row; }
wait_for 5 pressed_shows ||
    fail "after a press on chart pixel ($column, $row) the crosshair does not run through it: $(describe_crosshair $column $row)"
say "crosshair through chart pixel ($column, $row) after the press"

# --- the drawing window: one, however often "Air End" is pressed ------------
click "$main" "${AIR_END_BUTTON[@]}"
wait_for 10 one_window_named "$DRAWING_CAPTION" ||
    fail "no window captioned \"$DRAWING_CAPTION\" within 10 s of pressing Air End"
drawing=$(windows_named "$DRAWING_CAPTION")
caption=$(caption_of "$drawing")
[[ $caption == "$DRAWING_CAPTION" ]] || fail "drawing window caption is \"$caption\", expected \"$DRAWING_CAPTION\""
say "drawing window $drawing ($(geometry_of "$drawing"))"

click "$main" "${AIR_END_BUTTON[@]}"
# The events of one client are handled in order: once a later press on the
# chart shows, the second Air End press has been handled too. That press goes
# to a chart pixel right of the drawing window, which opens at the left.
column=548 row=300
click "$main" $((CHART_X + column)) $((CHART_Y + row))
later_press_shows() {
    program_running
    screenshot "$main" sync
    local down
    read -r down _ < <(crosshair_counts $column $row)
    ((down >= CHART_ROWS - MARKER))
}
wait_for 5 later_press_shows ||
    fail "a press on chart pixel ($column, $row) after the second Air End press did not show (drawing window at $(xwininfo -id "$drawing" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x "," y}'), $(geometry_of "$drawing")): $(describe_crosshair $column $row)"
count=$(windows_named "$DRAWING_CAPTION" | wc -l)
((count == 1)) || fail "$count windows captioned \"$DRAWING_CAPTION\" after a second Air End press, expected 1"
say "second Air End press opened no second window"

# --- Close ends the program -------------------------------------------------
click "$main" "${CLOSE_BUTTON[@]}"
closed_at=$EPOCHREALTIME
ended() { ! alive "$program_pid"; }
wait_for 10 ended || fail "the program still runs 10 s after Close"
wait "$program_pid"
status=$?
program_pid=""
took=$(( (${EPOCHREALTIME/./} - ${closed_at/./}) / 1000 ))
((status == 0)) || fail "the program ended with exit status $status after Close"
say "program ended with status 0, ${took} ms after Close"

no_window_left() { ! xdotool search --name 'KTRb2516' >/dev/null 2>&1; }
wait_for 2 no_window_left ||
    fail "windows left after the program ended: $(xdotool search --name KTRb2516 | tr '\n' ' ')"
say "PASS"
