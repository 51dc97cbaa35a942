#!/usr/bin/env bash
# A day's work with the real Maculograf on a private X server, driven with keys and clicks
# only, as a person would drive it; the result is checked from outside: the saved file
# through maculograf-cli, and the screen through screenshots.
#
#   day_test.sh MACULOGRAF MACULOGRAF_CLI SHOT_FOLDER [cs|en [CZECH_FILE]]
#
# The program speaks the language of the fourth argument (Czech when there is none), as
# the locale gives it; the menus are driven by that language's access letters and the
# dialogs found by its captions. With CZECH_FILE, the saved file must be byte for byte the
# one the Czech run saved for the same input.
#
# Environment: IM_CONVERT and IM_IMPORT (ImageMagick's convert and import; another
# `convert` may come first on PATH), E2E_WAIT (seconds a single wait may take).
set -euo pipefail

[ $# -ge 3 ] && [ $# -le 5 ] || { echo "usage: $0 MACULOGRAF MACULOGRAF_CLI SHOT_FOLDER [cs|en [CZECH_FILE]]" >&2; exit 2; }
language=${4:-cs}
czech_file=${5:+$(realpath "$5")}
app_binary=$(realpath "$1")
cli=$(realpath "$2")
mkdir -p "$3"
shots=$(realpath "$3")
convert=${IM_CONVERT:-/usr/bin/convert}
import=${IM_IMPORT:-/usr/bin/import}
wait_limit=${E2E_WAIT:-90}

# What the person sees and types in each language: the access letters of the popups and
# items used (Soubor/File, Slunce/Sun, Okno/Window, the observers editor) and the beginnings
# of the captions.
case $language in
cs)
    # The locale that is always there: anything but English gives the Czech texts.
    locale=C.UTF-8
    key_file=s key_exit=k key_sun=l key_evaluate=v key_window=o key_close_window=o key_tile=d
    datum='^Zadejte datum' souradnice='^Zadejte sou' report='^Vyhodnocen' save='^Ulo' open='^Otev'
    failed='^Chyba! Data nelze'
    key_observers=z key_code=k key_name=j key_add=i pozorovatele='^Pozorovatelé$'
    ;;
en)
    locale=en_GB.UTF-8
    key_file=f key_exit=x key_sun=u key_evaluate=e key_window=w key_close_window=o key_tile=t
    datum='^Enter the date' souradnice='^Enter the coordinates' report='^Evaluation of the drawing'
    save='^Save data' open='^Open data' failed='^Error! The data cannot'
    key_observers=v key_code=c key_name=n key_add=a pozorovatele='^Observers$'
    ;;
*)
    echo "day_test: no language $language" >&2
    exit 2
    ;;
esac
# The program's language comes from the locale alone: nothing of the caller's goes through.
run_program() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$locale HOME=$work XDG_CONFIG_HOME=$work/.config \
        XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$work/maculograf" "$@"
}

# Only its own files: the month and plot tests keep theirs in the same folder.
rm -f "$shots"/step*.png "$shots"/failure.png "$shots"/maculograf.log "$shots"/den.*
work=$(mktemp -d "${TMPDIR:-/tmp}/maculograf-e2e.XXXXXX")
test_name=day_test
displays="90 120"
keep_files=(maculograf.log den.zor den.json)
# shellcheck source=common.sh
source "$(dirname "$(realpath "$0")")/common.sh"

# The layout ties disk and table to the client size W x H: cx = W div 2, cy = H div 2 - 25,
# R = Round(0.8 min(cx, cy)), w = (W - 5) div 21, table rows from H - 45 to H.
check_layout() {
    local file=$1
    local client_left=$((col1_left - col_w - 5))
    local cx=$((disk_cx - client_left))
    local cy=$((table_bottom + 1 - disk_cy - 50))  # H - cy = H div 2 + 25 (+1 for odd H)
    local short=$((cx < cy ? cx : cy))
    local want_r=$(((short * 8 + 5) / 10))
    local widest=$((21 * col_w + 25)) narrowest=$((21 * col_w + 5))
    if [ $((2 * cx)) -lt $((narrowest - 2)) ] || [ $((2 * cx)) -gt $((widest + 2)) ]; then
        fail "$(basename "$file"): disk centre x $cx is not half a client width that gives columns of $col_w"
    fi
    if [ $((disk_r - want_r)) -gt 2 ] || [ $((want_r - disk_r)) -gt 2 ]; then
        fail "$(basename "$file"): disk radius $disk_r, but 80 % of min($cx, $cy) is $want_r"
    fi
    # Inside the disk, off the cross and the axis through the centre.
    local c
    c=$(pixel "$file" $((disk_cx - 8)) $((disk_cy + 6)))
    [ "$c" = "$disk_colour" ] || fail "$(basename "$file"): colour $c near the disk centre, not $disk_colour"
}

cell_is() { [ "$(cell_pixel "$1" "$2")" = "$3" ]; }

# Polls screenshots until the located drawing shows cell i black (selected); keeps the
# last shot in $2.
wait_selected() {
    local i=$1 file=$2
    wait_for "table cell of spot $i black" shot_and_check "$file" cell_is "$file" "$i" 0,0,0
}
has_disk() { [ -n "$(colour_box "$1" "$disk_colour")" ]; }
no_disk() { [ -z "$(colour_box "$1" "$disk_colour")" ]; }

# ---- the day's work -------------------------------------------------------------------

start_x
note "X display $DISPLAY"

# The program reads its observers list beside its executable.
cp "$app_binary" "$work/maculograf"
# Code page 1250; a line gives characters 2-4, "/", characters 8 up to the last but one.
printf 'x017xxxNov\xe1k Jan;\nx042xxxDvo\xf8\xe1k Petr;\n' >"$work/obsrvs.dat"
second_observer="042/Dvořák Petr"

cd "$work"
note "language $language ($locale)"
run_program >"$work/maculograf.log" 2>&1 &
app_pid=$!
wait_for "frame window" window_shown "$frame_name"
focus_frame
t0=$SECONDS

# 1. A new drawing window.
note "1 Ctrl+N"
keys ctrl+n
wait_for "drawing window" shot_and_check "$shots/step1-new.png" has_disk "$shots/step1-new.png"

# 2. The observation header: 15 March 2024, 14:30 SEČ, radius 10 cm, the second observer,
#    seeing 2, image quality 3. The dialog opens with the focus on the day.
note "2 S&lunce > &Datum"
# Home and Enter choose the first item, in either language.
menu $key_sun Home Return
open_dialog "$datum"
type_into 15
keys Tab Home Down Down          # month list: leden, únor, březen
keys Tab; type_into 2024
keys Tab; type_into 14
keys Tab; type_into 30
keys Tab; type_into 10.0         # radius
keys Tab Tab Tab                 # OK, Zruš, observer
slowly alt+Down Home Down Down Return   # the observer list: unknow, first, second
keys Tab; type_into 2            # seeing
keys Tab; type_into 3            # image quality
keys Tab Home Down               # time zone: UT, SEČ
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space   # back to OK
dialog_closed "$datum"

# 3. Three spots. The first is typed with a VZ beyond the 10 cm radius: refused, the focus
#    goes to VZ, corrected, accepted. The dialog opens with the focus on Q.
add_spot() {  # Q VZ group central [corrected VZ]
    keys Insert
    open_dialog "$souradnice"
    type_into "$1"                     # Q
    keys Tab; type_into "$2"           # VZ
    keys Tab; type_into "$3"           # group spots (the number above Q stays as offered)
    keys Tab; type_into "$4"           # central spots
    keys Tab space                     # OK
    if [ $# -eq 5 ]; then
        stays_open "$souradnice" 2
        type_into "$5"
        keys Tab Tab Tab space         # group, central, OK
    fi
    dialog_closed "$souradnice"
}
note "3 Insert x3"
add_spot 45.0 11.0 3 1 5.0
add_spot 200.0 7.5 5 2
add_spot 300.0 3.0 1 1

# 4. Click the table's column 2, Tab to spot 3, Enter, VZ 6.5, OK.
note "4 click column 2, Tab, Enter"
s="$work/step4.png"
wait_for "drawing with three spots" shot_and_check "$s" locate_drawing "$s"
check_layout "$s"
cell_is "$s" 3 0,0,0 || fail "the new spot 3 is not the selected one: its cell is $(cell_pixel "$s" 3)"
cell_is "$s" 1 "$(spot_colour 1)" || fail "cell of spot 1 is $(cell_pixel "$s" 1)"
xdotool mousemove --sync $((col1_left + col_w + col_w / 2)) $((table_bottom - 6)) click 1
wait_selected 2 "$s"
focus_frame
keys Tab
wait_selected 3 "$s"
cell_is "$s" 2 "$(spot_colour 2)" || fail "after Tab the cell of spot 2 is $(cell_pixel "$s" 2)"
keys Return
open_dialog "$souradnice"
keys Tab; type_into 6.5             # Q, VZ
keys Tab Tab Tab space              # group, central, OK
dialog_closed "$souradnice"
s="$shots/step4-edited.png"
wait_selected 3 "$s"
locate_drawing "$s" || fail "no drawing after the edit"
check_layout "$s"
for i in 1 2; do
    cell_is "$s" $i "$(spot_colour $i)" || fail "step 4: cell of spot $i is $(cell_pixel "$s" $i)"
done

# 5. The evaluation box, closed again.
note "5 S&lunce > &Vyhodnotit kresbu"
menu $key_sun $key_evaluate
open_dialog "$report"
sleep 0.3
shot "$shots/step5-report.png"
keys Return
dialog_closed "$report"

# 6. Save into the working folder; the name is typed without its extension.
note "6 Ctrl+S"
keys ctrl+s
open_dialog "$save"
type_into "$work/den"
keys Return
dialog_closed "$save"
file_saved() { [ -s "$work/den.zor" ]; }
wait_for "file den.zor" file_saved

# 7. Close the drawing window, open the file again.
note "7 close, Ctrl+L"
menu $key_window $key_close_window  # "Zavři &okno"; the data are saved, nothing is asked
wait_for "closing of the drawing window" shot_and_check "$work/closed.png" no_disk "$work/closed.png"
focus_frame
keys ctrl+l
open_dialog "$open"
type_into "$work/den.zor"
keys Return
dialog_closed "$open"
s="$shots/step7-opened.png"
wait_for "drawing of the opened file" shot_and_check "$s" locate_drawing "$s"
check_layout "$s"
for i in 1 2 3; do   # nothing is selected in a series just opened
    cell_is "$s" $i "$(spot_colour $i)" || fail "step 7: cell of spot $i is $(cell_pixel "$s" $i)"
done
note "driven in $((SECONDS - t0)) s"

# ---- the saved file -------------------------------------------------------------------

"$cli" show "$work/den.zor" --json >"$work/den.json" || fail "maculograf-cli show refuses den.zor"
jq_check() {  # description, jq filter that must give true
    jq -e "$2" "$work/den.json" >/dev/null || fail "saved file: $1; maculograf-cli show gives: $(jq -c . "$work/den.json")"
}
jq_check "one observation" '.observations | length == 1'
o='.observations[0]'
jq_check "date 2024-03-15" "$o.date == \"2024-03-15\""
jq_check "13:30 UT for 14:30 SEČ" "$o.time == \"13:30\""
jq_check "observer $second_observer" "$o.observer == \"$second_observer\""
jq_check "radius 10 cm" "($o.radius - 10 | fabs) < 1e-6"
jq_check "seeing 2, image quality 3" "$o.seeing == 2 and $o.imageQuality == 3"
jq_check "three spots" "$o.spots | length == 3"

# number, Q, VZ, group spots, central spots of the spots as typed (VZ of spot 3 edited)
expected=(
    "1 45.0 5.0 3 1"
    "2 200.0 7.5 5 2"
    "3 300.0 6.5 1 1"
)
for k in 0 1 2; do
    read -r number q vz group central <<<"${expected[$k]}"
    sp="$o.spots[$k]"
    jq_check "spot $number: number, Q $q, VZ $vz, $group/$central spots" \
        "$sp.number == $number and ($sp.q - $q | fabs) < 1e-6 and ($sp.vz - $vz | fabs) < 1e-6 and $sp.groupSpots == $group and $sp.centralSpots == $central"
    reduced=$("$cli" spot 2024-03-15 13:30 --q "$q" --vz "$vz" --radius 10 --json) ||
        fail "maculograf-cli spot refuses Q $q VZ $vz"
    b=$(jq -r .b <<<"$reduced") l=$(jq -r .l <<<"$reduced")
    jq_check "spot $number: b $b and l $l as maculograf-cli spot reduces them" \
        "($sp.b - $b | fabs) < 1e-4 and ($sp.l - $l | fabs) < 1e-4"
done

# The language is the interface's only: the file holds the same bytes in either.
if [ -n "$czech_file" ]; then
    [ -s "$czech_file" ] || fail "no file of the Czech run at $czech_file"
    cmp "$czech_file" "$work/den.zor" || fail "den.zor differs from the Czech run's $czech_file"
fi

# ---- settings and files on the command line ---------------------------------------

# 8. Konec: the frame's place is kept in the user's settings.
note "8 Soubor > Konec, settings"
focus_frame
menu $key_file $key_exit
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for_end() {
    local deadline=$((SECONDS + wait_limit))
    until program_ended; do
        [ $SECONDS -lt $deadline ] || fail "the program does not end after Konec"
        sleep 0.1
    done
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}
wait_for_end
settings="$work/.config/maculograf/maculograf.conf"
grep -q '^geometry=@ByteArray(' "$settings" || fail "no frame place in $settings"
grep -q "^folder=$work\$" "$settings" || fail "the folder of the last file dialog is not in $settings"

# 9. Started with four files, one missing and one that holds no series, over a damaged
#    settings file: each bad file gives its message, the two good ones open in windows of
#    their own, and the settings give a note and no trouble.
note "9 maculograf den.zor chybi.zor smeti.zor den2.zor"
cp "$work/den.zor" "$work/den2.zor"
printf 'no series here' >"$work/smeti.zor"
printf '\0\1\2 damaged' >"$settings"
run_program "$work/den.zor" "$work/chybi.zor" "$work/smeti.zor" "$work/den2.zor" >"$work/maculograf.log" 2>&1 &
app_pid=$!
# Both messages have one caption: each is told from the other by its window.
box_gone() { ! grep -qx "$1" <<<"$(window_ids "$failed")"; }
for bad in chybi smeti; do
    open_dialog "$failed"
    box=$(window_id "$failed")
    keys Return
    wait_for "closing of the message for $bad.zor" box_gone "$box"
done
sleep 0.5
window_shown "$failed" && fail "a third message: only two files are bad"
wait_for "frame window" window_shown "$frame_name"
focus_frame
grep -q "maculograf: the settings file .* has a damaged line (line 1); the values of the other lines are used." "$work/maculograf.log" ||
    fail "no note of the damaged settings on standard error"
menu $key_window $key_tile   # "&Dlaždice": the windows side by side
# Disks in a screenshot: areas of the disk colour, the lines across them (cross, axis)
# closed over, of at least 2000 pixels.
disks() {
    "$convert" "$1" -fill black +opaque "rgb($disk_colour)" -fill white -opaque "rgb($disk_colour)" \
        -morphology Close Square:2 -define connected-components:verbose=true \
        -define connected-components:area-threshold=2000 -connected-components 8 null: 2>/dev/null |
        grep -c 'srgb(255,255,255)' || true
}
two_disks() { [ "$(disks "$1")" = 2 ]; }
s="$shots/step9-files.png"
wait_for "two drawing windows" shot_and_check "$s" two_disks "$s"

# 10. The recent files in the Soubor menu, newest first: "&2" is den.zor, opened before
#     den2.zor and open already: its window comes to the front, no second one opens.
note "10 Soubor > 2 den.zor"
menu $key_file 2
sleep 1
menu $key_window $key_tile
s="$shots/step10-recent.png"
wait_for "still two drawing windows" shot_and_check "$s" two_disks "$s"

# 11. The observers editor adds a third observer and writes the user's own list, in the
#     line format and code page of the list beside the program.
note "11 Soubor > Pozorovatelé…"
menu $key_file $key_observers
open_dialog "$pozorovatele"
keys alt+$key_code; type_into 7
keys alt+$key_name; type_into "Šťastná Eva"
slowly alt+$key_add Return   # Přidej, then OK, the default button
dialog_closed "$pozorovatele"
printf ' 017   Nov\xe1k Jan;\r\n 042   Dvo\xf8\xe1k Petr;\r\n 7     \x8a\x9dastn\xe1 Eva;\r\n' >"$work/expected-obsrvs.dat"
cmp -s "$work/expected-obsrvs.dat" "$work/.config/maculograf/obsrvs.dat" ||
    fail "the observers editor did not write the user's list as expected: $(od -c "$work/.config/maculograf/obsrvs.dat" 2>&1 | head -n 4)"

menu $key_file $key_exit
wait_for_end
grep -qx "files=$work/den.zor, $work/den2.zor" "$settings" ||
    fail "the recent files in $settings are not den.zor and den2.zor: $(grep '^files=' "$settings")"

note "passed; screenshots in $shots"
