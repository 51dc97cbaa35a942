#!/usr/bin/env bash
# A month's series with the real Maculograf on a private X server, with keys (and a click
# into a field of the spot dialog): open a file of 30 daily observations, step back two days with Page Up, correct a spot
# there, add a new observation at the end with one spot, save over the file; then read the
# file back from outside with maculograf-cli.
#
#   series_test.sh MACULOGRAF MACULOGRAF_CLI SHOT_FOLDER
#
# Environment: IM_CONVERT and IM_IMPORT (ImageMagick's convert and import; another
# `convert` may come first on PATH), E2E_WAIT (seconds a single wait may take).
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 MACULOGRAF MACULOGRAF_CLI SHOT_FOLDER" >&2; exit 2; }
app_binary=$(realpath "$1")
cli=$(realpath "$2")
mkdir -p "$3"
shots=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
convert=${IM_CONVERT:-/usr/bin/convert}
import=${IM_IMPORT:-/usr/bin/import}
wait_limit=${E2E_WAIT:-20}

rm -f "$shots"/*.png "$shots"/*.log "$shots"/mesic.*
work=$(mktemp -d "${TMPDIR:-/tmp}/maculograf-series.XXXXXX")
xvfb_pid="" app_pid=""

note() { echo "series_test: $*"; }

cleanup() {
    local rc=$?
    set +e
    if [ $rc -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        "$import" -window root "$shots/failure.png" 2>/dev/null || true
    fi
    for f in maculograf.log mesic.zor mesic.json; do
        [ -f "$work/$f" ] && cp "$work/$f" "$shots/$f"
    done
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT

fail() {
    echo "series_test: FAIL: $*" >&2
    [ -s "$work/maculograf.log" ] && { echo "--- program output:" >&2; tail -n 30 "$work/maculograf.log" >&2; }
    echo "series_test: screenshots and program output are in $shots" >&2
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

# A display number of our own (see day_test.sh); a range apart from the day's and the
# monthly report's tests, so that all three can run at once.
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
focus() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window named '$1' to focus"
    timeout 5 xdotool windowfocus --sync "$id" || fail "the window '$1' does not take the focus"
}
frame_name='^Maculograf$'
focus_frame() { focus "$frame_name"; }
keys() { xdotool key --delay 40 "$@"; }
slowly() {
    local k
    for k in "$@"; do keys "$k"; sleep 0.3; done
}
menu() { slowly "alt+$1" "${@:2}"; }
type_into() { keys End shift+Home; xdotool type --delay 40 "$1"; }
open_dialog() {
    wait_for "dialog '$1'" window_shown "$1"
    focus "$1"
}
dialog_closed() {
    wait_for "closing of the dialog '$1'" window_gone "$1"
    focus_frame
}

shot() { "$import" -window root "$1" || fail "no screenshot"; }
pixel() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
colour_box() {
    local file=$1 colour=$2 y0=${3:-0}
    local out
    out=$("$convert" "$file" -crop "+0+$y0" +repage \
        -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \
        -format '%[fx:maxima.r] %@' info: 2>/dev/null) || return 0
    [ "${out%% *}" = 0 ] && return 0
    local geometry=${out#* }
    local w=${geometry%%x*} rest=${geometry#*x}
    local h=${rest%%+*} xy=${rest#*+}
    local x=${xy%%+*} y=${xy#*+}
    echo "$x $((y + y0)) $w $h"
}
disk_colour=255,255,175
spot_colour() { echo "$(((100 + 50 * $1) % 256)),$(((44 + 22 * $1) % 256)),$(((30 + 15 * $1) % 256))"; }

# The disk by its colour, the table by the cells of spots 1 and 2 (see day_test.sh).
locate_drawing() {
    local file=$1 box
    box=$(colour_box "$file" "$disk_colour")
    [ -n "$box" ] || return 1
    read -r dx dy dw dh <<<"$box"
    disk_cx=$((dx + dw / 2)) disk_cy=$((dy + dh / 2)) disk_r=$((dw / 2 + 1))
    local below=$((disk_cy + disk_r + 8))
    local c1 c2
    c1=$(colour_box "$file" "$(spot_colour 1)" "$below")
    c2=$(colour_box "$file" "$(spot_colour 2)" "$below")
    [ -n "$c1" ] && [ -n "$c2" ] || return 1
    read -r ax ay aw ah <<<"$c1"
    read -r bx by bw bh <<<"$c2"
    col_w=$((bx - ax))
    col1_left=$((ax - 1))
    table_top=$((ay - 1))
    [ "$col_w" -gt 4 ]
}
cell_pixel() { pixel "$1" $((col1_left + $2 * col_w - 3)) $((table_top + 3)); }
# The drawing shows exactly n spots in its table: cell n in its spot colour, cell n + 1 the
# white blank column after the last spot.
shows_spots() {
    local file=$1 n=$2
    locate_drawing "$file" || return 1
    [ "$(cell_pixel "$file" "$n")" = "$(spot_colour "$n")" ] && [ "$(cell_pixel "$file" $((n + 1)))" = 255,255,255 ]
}
# A drawing whose table holds no spot: the disk, and no cell of spot 1 below it.
no_spot_table() {
    local box
    box=$(colour_box "$1" "$disk_colour")
    [ -n "$box" ] || return 1
    read -r dx dy dw dh <<<"$box"
    [ -z "$(colour_box "$1" "$(spot_colour 1)" $((dy + dh + 8)))" ]
}
shot_and_check() { local file=$1; shift; shot "$file"; "$@"; }
wait_spots() {  # n, screenshot
    wait_for "a drawing with $1 spots" shot_and_check "$2" shows_spots "$2" "$1"
}

# A field of the spot dialog by its place in the dialog's template (dialog units of a
# 139 x 135 dialog): a click puts the focus there, on whichever field the dialog opened it.
souradnice='^Zadejte sou'
spot_field() {  # q or vz
    local ux uy WINDOW X Y WIDTH HEIGHT SCREEN
    case $1 in
    q) ux=53 uy=30 ;;
    vz) ux=52 uy=44 ;;
    esac
    eval "$(xdotool getwindowgeometry --shell "$(window_id "$souradnice")")"
    xdotool mousemove --sync $((X + WIDTH * ux / 139)) $((Y + HEIGHT * uy / 135)) click 1
    sleep 0.2
}

# ---- the month's file ---------------------------------------------------------------------

# 30 days of April 2024 (see make_april.py): day 30 has 2 spots, day 29 4, day 28 3; spot 2
# of day 28 has Q 88 degrees.
python3 "$here/make_april.py" "$work/mesic.zor"
"$cli" show "$work/mesic.zor" --json >"$work/before.json" || fail "maculograf-cli refuses the month's file"
[ "$(jq '.observations | length' "$work/before.json")" = 30 ] || fail "the month's file does not hold 30 observations"

start_x
note "X display $DISPLAY"
cp "$app_binary" "$work/maculograf"
printf 'x017xxxNov\xe1k Jan;\n' >"$work/obsrvs.dat"
cd "$work"
HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb \
    "$work/maculograf" >"$work/maculograf.log" 2>&1 &
app_pid=$!
wait_for "frame window" window_shown "$frame_name"
focus_frame
t0=$SECONDS

# 1. Open the month: it shows its last day, 30 April, with 2 spots.
note "1 Ctrl+L"
keys ctrl+l
open_dialog '^Otev'
type_into "$work/mesic.zor"
keys Return
dialog_closed '^Otev'
wait_spots 2 "$shots/month1-opened.png"

# 2. Two days back with Page Up: 29 April (4 spots), 28 April (3 spots).
note "2 Page Up x2"
keys Prior
wait_spots 4 "$shots/month2-day29.png"
keys Prior
wait_spots 3 "$shots/month2-day28.png"

# 3. Correct spot 2 of 28 April: VZ 4.0 cm. Tab selects spot 1, Tab spot 2, Enter edits it.
note "3 Tab Tab Enter"
keys Tab Tab Return
open_dialog "$souradnice"
spot_field vz; type_into 4.0
keys Tab Tab Tab Tab space          # number, group, central, OK
dialog_closed "$souradnice"

# 4. A new observation at the end (S&lunce > &Nové pozorování) with one spot; the new
#    observation has no spots, and Insert adds the first (Q 90, VZ 5, 2 spots, 1 central).
note "4 S&lunce > &Nové pozorování, Insert"
menu l n
wait_for "a new observation without spots" shot_and_check "$work/new.png" no_spot_table "$work/new.png"
keys Insert
open_dialog "$souradnice"
spot_field q; type_into 90.0
keys Tab; type_into 5.0             # VZ
keys Tab Tab; type_into 2           # number (as offered), group spots
keys Tab; type_into 1               # central spots
keys Tab space                      # OK
dialog_closed "$souradnice"
shot "$shots/month4-new.png"

# 5. Save over the month's file: the window opened from a file asks for a name, then
#    whether to overwrite; Enter answers Yes.
note "5 Ctrl+S"
keys ctrl+s
open_dialog '^Ulo'
type_into "$work/mesic"
keys Return
dialog_closed '^Ulo'
open_dialog '^Varov'
keys Return
dialog_closed '^Varov'
saved() { "$cli" show "$work/mesic.zor" --json >"$work/mesic.json" 2>/dev/null && [ "$(jq '.observations | length' "$work/mesic.json")" = 31 ]; }
wait_for "31 observations in the saved file" saved
note "driven in $((SECONDS - t0)) s"

# ---- the saved file -------------------------------------------------------------------

jq_check() {
    jq -e "$2" "$work/mesic.json" >/dev/null || fail "saved file: $1"
}
jq_check "the 30 days in their order, then the new one" \
    '[.observations[:30][].date] == [range(1; 31) | "2024-04-\(if . < 10 then "0" else "" end)\(.)"]'
# Everything but spot 2 of 28 April as it was.
jq -e --slurpfile before "$work/before.json" \
    '(.observations[:30] | del(.[27].spots[1])) == ($before[0].observations | del(.[27].spots[1]))' \
    "$work/mesic.json" >/dev/null || fail "saved file: days other than the corrected spot changed"
o='.observations[27]'
jq_check "28 April, spot 2: VZ 4.0 cm, Q 88 degrees as before" \
    "($o.spots[1].vz - 4.0 | fabs) < 1e-6 and ($o.spots[1].q - 88 | fabs) < 1e-6 and $o.spots[1].number == 2"
reduced=$("$cli" spot 2024-04-28 "$(jq -r "$o.time" "$work/mesic.json")" --q 88 --vz 4.0 --radius 12.5 --json) ||
    fail "maculograf-cli spot refuses the corrected spot"
b=$(jq -r .b <<<"$reduced") l=$(jq -r .l <<<"$reduced")
jq_check "28 April, spot 2: b $b and l $l as maculograf-cli spot reduces them" \
    "($o.spots[1].b - $b | fabs) < 1e-4 and ($o.spots[1].l - $l | fabs) < 1e-4"
n='.observations[30]'
# Stamped with the UT of the system clock: today's UT date (or yesterday's, had midnight
# passed while the test ran).
today=$(date -u +%F) yesterday=$(date -u -d yesterday +%F)
jq_check "the new observation dated $today UT" "$n.date == \"$today\" or $n.date == \"$yesterday\""
jq_check "the new observation's spot: Q 90, VZ 5, 2 spots, 1 central" \
    "($n.spots | length) == 1 and ($n.spots[0].q - 90 | fabs) < 1e-6 and ($n.spots[0].vz - 5 | fabs) < 1e-6 and $n.spots[0].groupSpots == 2 and $n.spots[0].centralSpots == 1"

note "passed; screenshots in $shots"
