#!/usr/bin/env bash
# The plot window with the real Maculograf on a private X server: an 11-year record opened
# from the command line, Slunce › Grafy…, the butterfly diagram exported through the save
# dialog and compared with what maculograf-cli draws of the same file, then zoomed with the
# mouse wheel and exported again as SVG, PNG and PDF.
#
#   plot_test.sh MACULOGRAF MACULOGRAF_CLI MAKE_CYCLE_RECORD SHOT_FOLDER
#
# Environment: IM_IMPORT (ImageMagick's import), E2E_WAIT (seconds a single wait may take).
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: $0 MACULOGRAF MACULOGRAF_CLI MAKE_CYCLE_RECORD SHOT_FOLDER" >&2; exit 2; }
app_binary=$(realpath "$1")
cli=$(realpath "$2")
make_record=$(realpath "$3")
mkdir -p "$4"
shots=$(realpath "$4")
import=${IM_IMPORT:-/usr/bin/import}
wait_limit=${E2E_WAIT:-20}

rm -f "$shots"/plot-*.png "$shots"/plot-*.log
work=$(mktemp -d "${TMPDIR:-/tmp}/maculograf-e2e-plot.XXXXXX")
xvfb_pid="" app_pid=""

note() { echo "plot_test: $*"; }

cleanup() {
    local rc=$?
    set +e
    if [ $rc -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        "$import" -window root "$shots/plot-failure.png" 2>/dev/null || true
    fi
    [ -f "$work/maculograf.log" ] && cp "$work/maculograf.log" "$shots/plot-maculograf.log"
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT

fail() {
    echo "plot_test: FAIL: $*" >&2
    [ -s "$work/maculograf.log" ] && { echo "--- program output:" >&2; tail -n 30 "$work/maculograf.log" >&2; }
    echo "plot_test: screenshots and program output are in $shots" >&2
    exit 1
}

wait_for() {
    local what=$1; shift
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            fail "the program ended while waiting for $what"
        fi
        [ $SECONDS -lt $deadline ] || fail "no $what within $wait_limit s"
        sleep 0.1
    done
}

# A display number of our own: Xvfb refuses one in use, and writes the number to the
# displayfd once it accepts connections.
start_x() {
    local n
    for n in $(seq 151 180); do
        [ -e "/tmp/.X$n-lock" ] && continue
        : >"$work/xvfb.fd"
        Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
            3>"$work/xvfb.fd" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        local deadline=$((SECONDS + 10))
        while kill -0 "$xvfb_pid" 2>/dev/null && [ ! -s "$work/xvfb.fd" ] && [ $SECONDS -lt $deadline ]; do
            sleep 0.05
        done
        if [ -s "$work/xvfb.fd" ]; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    fail "no free X display between :151 and :180"
}

window_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }
# There is no window manager: the input focus is given by hand.
focus() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window named '$1' to focus"
    timeout 5 xdotool windowfocus --sync "$id" || fail "the window '$1' does not take the focus"
}
keys() { xdotool key --delay 40 "$@"; }
slowly() {
    local k
    for k in "$@"; do keys "$k"; sleep 0.3; done
}
open_dialog() {
    wait_for "dialog '$1'" window_shown "$1"
    focus "$1"
}
dialog_closed() {
    wait_for "closing of the dialog '$1'" window_gone "$1"
    focus "$2"
}
file_there() { [ -s "$1" ]; }

frame='^Maculograf$'
export_dialog='^Export grafu$'

marks() { grep -o '<circle' "$1" | wc -l; }
subtitle() { grep -o '>[^<]*pozorovacích dní[^<]*<' "$1"; }
export_as() {
    focus "$frame"
    slowly alt+e
    open_dialog "$export_dialog"
    xdotool type --delay 20 "$1"
    slowly Return
    wait_for "$1" file_there "$1"
    wait_for "the plot window again" window_gone "$export_dialog"
}

start_x
note "display $DISPLAY"
"$make_record" "$work/cycle.zor" 11 >/dev/null || fail "make_cycle_record did not write the record"
mkdir -p "$work/out"
cd "$work/out"
HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb \
    "$app_binary" "$work/cycle.zor" >"$work/maculograf.log" 2>&1 &
app_pid=$!
wait_for "frame window" window_shown "$frame"
focus "$frame"
# The drawing window is no window of the screen's own; the menu item waits for it.
sleep 1

slowly alt+l g
sleep 1.5
"$import" -window root "$shots/plot-relative.png"
focus "$frame"
slowly alt+g Down
sleep 1
"$import" -window root "$shots/plot-butterfly.png"

# The whole record, as the command line draws it at the export's size.
export_as "$work/out/whole.svg"
"$cli" plot "$work/cycle.zor" --kind butterfly --size 1600x1000 --out "$work/cli.svg" >/dev/null 2>&1 ||
    fail "maculograf-cli plot failed"
[ "$(marks "$work/out/whole.svg")" = "$(marks "$work/cli.svg")" ] ||
    fail "the exported butterfly holds $(marks "$work/out/whole.svg") marks, maculograf-cli's $(marks "$work/cli.svg")"
[ "$(subtitle "$work/out/whole.svg")" = "$(subtitle "$work/cli.svg")" ] ||
    fail "the exported butterfly shows other months than maculograf-cli's"

# Three notches of the wheel over the middle of the plot window, which stands in the
# corner of the frame's client area.
eval "$(xdotool getwindowgeometry --shell "$(window_id "$frame")")"
xdotool mousemove $((X + WIDTH / 3)) $((Y + HEIGHT / 2))
sleep 0.3
for _ in 1 2 3; do xdotool click 4; sleep 0.4; done
sleep 1
"$import" -window root "$shots/plot-zoomed.png"
export_as "$work/out/zoomed.svg"
whole=$(marks "$work/out/whole.svg") zoomed=$(marks "$work/out/zoomed.svg")
[ "$zoomed" -gt 2 ] && [ "$zoomed" -lt "$whole" ] ||
    fail "the zoomed butterfly holds $zoomed marks, the whole one $whole"
[ "$(subtitle "$work/out/zoomed.svg")" != "$(subtitle "$work/out/whole.svg")" ] ||
    fail "the wheel did not change the months shown"
note "zoomed: $(subtitle "$work/out/zoomed.svg")"

export_as "$work/out/zoomed.png"
export_as "$work/out/zoomed.pdf"
[ "$(head -c 4 "$work/out/zoomed.png" | tail -c 3)" = PNG ] || fail "zoomed.png is no PNG image"
[ "$(head -c 4 "$work/out/zoomed.pdf")" = %PDF ] || fail "zoomed.pdf is no PDF document"
note "the plot window zooms and exports SVG, PNG and PDF"
