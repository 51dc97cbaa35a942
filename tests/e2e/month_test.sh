#!/usr/bin/env bash
# A month's report with the real Maculograf on a private X server: a 31-day month opened
# from the command line, Soubor › Měsíční přehled…, each format exported through the save
# dialog with keys only (the codes asked for on the way), and every file compared from
# outside with what maculograf-cli makes of the same file.
#
#   month_test.sh MACULOGRAF MACULOGRAF_CLI MAKE_MONTH SHOT_FOLDER
#
# Environment: IM_IMPORT (ImageMagick's import), PYTHON (an interpreter with openpyxl),
# E2E_WAIT (seconds a single wait may take).
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: $0 MACULOGRAF MACULOGRAF_CLI MAKE_MONTH SHOT_FOLDER" >&2; exit 2; }
app_binary=$(realpath "$1")
cli=$(realpath "$2")
make_month=$(realpath "$3")
mkdir -p "$4"
shots=$(realpath "$4")
import=${IM_IMPORT:-/usr/bin/import}
python=${PYTHON:-/usr/bin/python3}
wait_limit=${E2E_WAIT:-90}

rm -f "$shots"/month-*.png "$shots"/month-*.log
work=$(mktemp -d "${TMPDIR:-/tmp}/maculograf-e2e-month.XXXXXX")
test_name=month_test
displays="121 150"
shot_prefix=month-
keep_files=(maculograf.log)
# shellcheck source=common.sh
source "$(dirname "$(realpath "$0")")/common.sh"

frame='^Maculograf$'
report='^Měsíční přehled$'

start_x
note "display $DISPLAY"
"$make_month" "$work/kveten.zor" 2024-05 >/dev/null || fail "make_month did not write the month"
mkdir -p "$work/out"
cd "$work/out"
HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb \
    "$app_binary" "$work/kveten.zor" >"$work/maculograf.log" 2>&1 &
app_pid=$!
wait_for "frame window" window_shown "$frame"
focus "$frame"
# The drawing window is no window of the screen's own; the menu item waits for it.
sleep 1

# The seeing dialogs come one after another under one name: each is told by its window.
seeing_answered() { ! grep -qx "$1" <<<"$(window_ids '^Klid ovzduší$')"; }

slowly alt+s m
open_dialog "$report"
"$import" -window root "$shots/month-summary.png"

# Format list order: text, CSV, AAVSO, CZ-SK-PL, BAA CSV, BAA workbook.
names=(2024-05_summary.txt 2024-05_summary.csv HUZR2405.RAW 202405_117.xlsx 2024-05_baa.csv 2024-05_baa.xlsx)
for i in 0 1 2 3 4 5; do
    focus "$report"
    slowly alt+f Home
    for ((k = 0; k < i; ++k)); do slowly Down; done
    slowly alt+e
    if [ "$i" = 2 ]; then
        # No codes yet: the codes dialog asks, with the AAVSO field in focus.
        open_dialog '^Kódy pozorovatele$'
        xdotool type --delay 40 HUZR
        slowly alt+s
        xdotool type --delay 40 117
        slowly alt+j
        type_text "Jana Nováková"
        slowly Return
        # Five days of the month have no seeing: each is asked for; Enter takes "2 good (G)".
        for day in 05 11 17 23 29; do
            open_dialog '^Klid ovzduší$'
            seeing_id=$(window_id '^Klid ovzduší$')
            slowly Return
            wait_for "the seeing of the $day answered" seeing_answered "$seeing_id"
        done
    fi
    open_dialog '^Export: '
    slowly Return
    wait_for "${names[$i]}" file_there "$work/out/${names[$i]}"
    wait_for "the month dialog again" window_gone '^Export: '
done
"$import" -window root "$shots/month-exported.png"
focus "$report"
slowly Escape
dialog_closed "$report" "$frame"

grep -q '^aavso=HUZR$' "$work/.config/maculograf/maculograf.conf" ||
    fail "the codes are not in the settings file"

# The same month from the command line, into a folder of its own.
mkdir -p "$work/cli"
for format in text csv ceslopol baa-csv baa-xlsx; do
    "$cli" report "$work/kveten.zor" --month 2024-05 --format "$format" --out "$work/cli/" \
        --observer-code HUZR --station 117 --observer-name "Jana Nováková" >/dev/null 2>&1 ||
        fail "maculograf-cli report --format $format failed"
done
# The command line cannot ask for the seeing the month lacks: it names the first day and writes nothing.
"$cli" report "$work/kveten.zor" --month 2024-05 --format aavso --out "$work/cli/" --observer-code HUZR \
    >/dev/null 2>"$work/aavso.err" && fail "maculograf-cli wrote an AAVSO report with days without seeing"
grep -q '2024-05-05 has none' "$work/aavso.err" || fail "maculograf-cli does not name the day without seeing"
[ -e "$work/cli/HUZR2405.RAW" ] && fail "maculograf-cli left an AAVSO report behind"
for name in "${names[@]}"; do
    case "$name" in
    *.RAW) ;;
    *.xlsx)
        cells() {
            "$python" -c 'import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True): print(row)' "$1"
        }
        [ "$(cells "$work/out/$name")" = "$(cells "$work/cli/$name")" ] ||
            fail "the cells of $name differ between the program and maculograf-cli"
        ;;
    *.txt)
        # The text names its sources: the program by the window's name, the command line by the path.
        diff <(sed 1,2d "$work/out/$name") <(sed 1,2d "$work/cli/$name") >/dev/null ||
            fail "$name differs between the program and maculograf-cli"
        ;;
    *)
        cmp -s "$work/out/$name" "$work/cli/$name" || fail "$name differs between the program and maculograf-cli"
        ;;
    esac
done
# The .RAW by columns: five head lines, then 31 days, day in columns 1-2, the seeing asked for
# in column 4, the code from 44.
raw="$work/out/HUZR2405.RAW"
[ "$(wc -l <"$raw")" = 36 ] || fail "HUZR2405.RAW does not hold five head lines and 31 days"
[ "$(sed -n 2p "$raw" | tr -d '\r')" = "Solar data from: HUZR" ] || fail "HUZR2405.RAW has not its head"
[ "$(sed -n 6p "$raw" | cut -c1-2)" = " 1" ] && [ "$(sed -n 36p "$raw" | cut -c1-2)" = 31 ] ||
    fail "the days of HUZR2405.RAW are not in columns 1-2"
[ "$(sed -n 10p "$raw" | cut -c1-4)" = " 5 G" ] || fail "the seeing given for the 5th is not in column 4"
[ "$(sed -n 6p "$raw" | tr -d '\r' | cut -c44-)" = HUZR ] || fail "the observer code is not in column 44"
note "every format written from the program, as maculograf-cli writes it"
