# What the end-to-end tests share: a private X server, waiting, windows, keys and
# screenshots. Sourced by each test after it has set
#   test_name     the prefix of its messages (day_test, ...)
#   app_binary    the program
#   shots         the folder for screenshots and kept files
#   work          its own temporary folder (removed at the end)
#   displays      the X display numbers it may take, "FIRST LAST"
#   shot_prefix   (optional) before the names of the files it keeps in $shots
#   keep_files    (optional) files of $work copied to $shots at the end
#   import, convert  ImageMagick's tools; wait_limit, seconds a single wait may take
xvfb_pid="" app_pid=""
shot_prefix=${shot_prefix:-}
keep_files=("${keep_files[@]:-maculograf.log}")

note() { echo "$test_name: $*"; }

cleanup() {
    local rc=$?
    set +e
    if [ $rc -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        "$import" -window root "$shots/${shot_prefix}failure.png" 2>/dev/null || true
    fi
    local f
    for f in "${keep_files[@]}"; do
        [ -f "$work/$f" ] && cp "$work/$f" "$shots/$shot_prefix$f"
    done
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT

fail() {
    echo "$test_name: FAIL: $*" >&2
    [ -s "$work/maculograf.log" ] && { echo "--- program output:" >&2; tail -n 30 "$work/maculograf.log" >&2; }
    echo "$test_name: screenshots and program output are in $shots" >&2
    exit 1
}

# Polls "$@" every 0.1 s until it succeeds; gives up after $wait_limit seconds or when the
# program has ended.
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

file_there() { [ -s "$1" ]; }

# ---- X server -------------------------------------------------------------------------

# A display number of our own: Xvfb refuses one in use, and writes the number to the
# displayfd once it accepts connections. Each test has a range of its own, so that they
# can run at once.
# -noreset: by default the server resets when its last client leaves, and kills every
# client that connected meanwhile. Each poll for a window is a client that leaves, so a
# program starting while the poll ends had its connection cut under it (Qt: "no Qt
# platform plugin could be initialized", abort), more often the slower the machine.
start_x() {
    local n first last
    read -r first last <<<"$displays"
    for n in $(seq "$first" "$last"); do
        [ -e "/tmp/.X$n-lock" ] && continue
        : >"$work/xvfb.fd"
        Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            3>"$work/xvfb.fd" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        local deadline=$((SECONDS + wait_limit))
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
    fail "no free X display between :$first and :$last"
}

# ---- windows and keys -----------------------------------------------------------------

# Ids of the visible windows whose names match the regular expression, one a line. This
# xdotool ends with "X Error of failed request: BadWindow" when a window, any window, is
# destroyed while it looks at it (a dialog just closed), with the status of "none found":
# such a search is made again.
window_ids() {
    local out deadline=$((SECONDS + wait_limit))
    while :; do
        out=$(xdotool search --onlyvisible --name "$1" 2>"$work/xdotool-search.err") || true
        grep -q '^X Error' "$work/xdotool-search.err" || break
        [ $SECONDS -lt $deadline ] || fail "xdotool cannot search the windows: $(head -n 2 "$work/xdotool-search.err")"
    done
    [ -z "$out" ] || printf '%s\n' "$out"
}
# Id of the visible top-level window whose name matches the regular expression.
window_id() {
    local ids
    ids=$(window_ids "$1")
    [ -z "$ids" ] || echo "${ids%%$'\n'*}"
}
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }

# There is no window manager: the input focus is given by hand, to the frame or to the
# dialog that has just opened, and again after a modal dialog has closed.
focus() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window named '$1' to focus"
    timeout "$wait_limit" xdotool windowfocus --sync "$id" || fail "the window '$1' does not take the focus"
}

frame_name='^Maculograf$'
focus_frame() { focus "$frame_name"; }

keys() { xdotool key --delay 40 "$@"; }
# Keys for a popup (a menu, a dropped-down list), one at a time: a popup takes a key only
# after it has drawn the previous one.
slowly() {
    local k
    for k in "$@"; do keys "$k"; sleep 0.3; done
}
# Opens the menu popup of access letter $1 and presses the keys that follow.
menu() { slowly "alt+$1" "${@:2}"; }
# Types text into the window that has the focus. A character off the keyboard map (Š, á)
# goes through a keycode that xdotool maps to it and back again afterwards: a program slow
# to read the map under load would read it back already, and lose the character. Each such
# character is held mapped for a while of its own.
type_text() {
    local -x LC_ALL=C.UTF-8
    local text=$1 plain
    while [ -n "$text" ]; do
        plain=${text%%[^ -~]*}
        [ -n "$plain" ] && xdotool type --delay 40 "$plain"
        text=${text#"$plain"}
        [ -n "$text" ] || break
        xdotool type --delay 400 "${text:0:1}"
        text=${text:1}
    done
}
# Replaces the text of the edit field that has the focus.
type_into() { keys End shift+Home; type_text "$1"; }

# Waits for the dialog, gives it the focus.
open_dialog() {
    wait_for "dialog '$1'" window_shown "$1"
    focus "$1"
}
# Waits until the dialog has gone, gives the focus back to the window $2 (the frame when
# not given).
dialog_closed() {
    wait_for "closing of the dialog '$1'" window_gone "$1"
    focus "${2:-$frame_name}"
}

# The dialog stays open for `seconds` (a refused entry): checked for the whole while.
stays_open() {
    local name=$1 seconds=$2 deadline=$((SECONDS + $2))
    while [ $SECONDS -lt $deadline ]; do
        window_shown "$name" || fail "the dialog '$name' closed, but its entry should be refused"
        sleep 0.1
    done
}

# ---- screen ---------------------------------------------------------------------------

shot() { "$import" -window root "$1" || fail "no screenshot"; }

# "r,g,b" of the pixel x,y.
pixel() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# ---- the drawing on the screen -----------------------------------------------------

# Bounding box "x y w h" of the pixels of colour r,g,b (below screen row y0, if given),
# or nothing when there is none.
colour_box() {
    local file=$1 colour=$2 y0=${3:-0}
    local out
    out=$("$convert" "$file" -crop "+0+$y0" +repage \
        -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \
        -format '%[fx:maxima.r] %@' info: 2>/dev/null) || return 0
    # maxima 0: no pixel of that colour
    [ "${out%% *}" = 0 ] && return 0
    local geometry=${out#* }  # WxH+X+Y
    local w=${geometry%%x*} rest=${geometry#*x}
    local h=${rest%%+*} xy=${rest#*+}
    local x=${xy%%+*} y=${xy#*+}
    echo "$x $((y + y0)) $w $h"
}

disk_colour=255,255,175
spot_colour() { echo "$(((100 + 50 * $1) % 256)),$(((44 + 22 * $1) % 256)),$(((30 + 15 * $1) % 256))"; }

# Finds the drawing in a screenshot: the disk by its colour, the spot table by the cells of
# spots 1 and 2. Sets disk_cx disk_cy disk_r (screen), col_w, col1_left (screen x of the
# line left of column 1), table_top, table_bottom (screen y of client rows H-45 and H-1).
# Fails when there is no such drawing (yet).
locate_drawing() {
    local file=$1 box
    box=$(colour_box "$file" "$disk_colour")
    [ -n "$box" ] || return 1
    read -r dx dy dw dh <<<"$box"
    # The fill lies inside the one-pixel outline of the ellipse (cx-R, cy-R, cx+R, cy+R).
    disk_cx=$((dx + dw / 2)) disk_cy=$((dy + dh / 2)) disk_r=$((dw / 2 + 1))
    # The table lies below the disk and below the spot symbols on it.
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
    table_bottom=$((ay + ah - 1))
    [ "$col_w" -gt 4 ] && [ "$((table_bottom - table_top))" -ge 40 ] && [ "$((table_bottom - table_top))" -le 46 ] ||
        fail "the spot table in $(basename "$file") is not 45 pixels high in columns of one width (cells $c1 / $c2)"
}

# Pixel inside table cell i, right of its short number and above the digits: the header
# "číslo" runs into the left of cell 1, and b and l fill the rows below.
cell_pixel() { pixel "$1" $((col1_left + $2 * col_w - 3)) $((table_top + 3)); }
# Takes a screenshot into $1, then runs the check that follows on it.
shot_and_check() { local file=$1; shift; shot "$file"; "$@"; }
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
wait_spots() {  # n, screenshot
    wait_for "a drawing with $1 spots" shot_and_check "$2" shows_spots "$2" "$1"
}
