#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with Qt's xcb platform, for
# behaviour that only a real X server shows, and ends with the program's exit
# status.
#
# Usage: run_under_xvfb.sh PROGRAM [ARGUMENTS...]
# Needs Xvfb (xvfb, installed by scripts/install-deps.sh --tests); a missing
# Xvfb is a failure, not a skip.
set -uo pipefail

export LC_ALL=C
[[ $# -ge 1 ]] || { echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2; exit 2; }

work=""
xvfb_pid=""

alive() { # true while PID runs (a zombie counts as ended)
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [[ -n $state && $state != Z ]]
}

cleanup() {
    local i
    if [[ -n $xvfb_pid ]] && alive "$xvfb_pid"; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        for ((i = 0; i < 40; i++)); do alive "$xvfb_pid" || break; sleep 0.05; done
        alive "$xvfb_pid" && kill -KILL "$xvfb_pid" 2>/dev/null
    fi
    [[ -n $xvfb_pid ]] && wait "$xvfb_pid" 2>/dev/null
    [[ -n $work ]] && rm -rf "$work"
}
trap cleanup EXIT

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    [[ -n $work && -s $work/xvfb.log ]] && { echo "--- Xvfb output ---" >&2; tail -n 20 "$work/xvfb.log" >&2; }
    exit 1
}

command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps.sh --tests installs it)"
work=$(mktemp -d "${TMPDIR:-/tmp}/xvfbtest.XXXXXX") || fail "cannot make a work folder"

# -displayfd lets the server take the first free display number (it honours
# the other servers' lock files) and tells it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 200; i++)); do
    [[ -s $work/display ]] && break
    alive "$xvfb_pid" || fail "Xvfb ended at start"
    sleep 0.05
done
[[ -s $work/display ]] || fail "Xvfb reported no display within 10 s"

export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "Xvfb on $DISPLAY"

"$@"
exit $?
