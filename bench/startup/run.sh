#!/usr/bin/env bash
# Start-up of the program to its first painted pixel against a bare Qt window, on a private
# Xvfb without a window manager, the two alternating so that the machine's load falls on both.
#
#   bench/startup/run.sh BUILD_FOLDER [DISPLAY_NUMBER] [RUNS]
set -euo pipefail
build=$(realpath "${1:?usage: run.sh BUILD_FOLDER [DISPLAY_NUMBER] [RUNS]}")
number=${2:-99}
runs=${3:-9}
work=$(mktemp -d "${TMPDIR:-/tmp}/maculograf-startup.XXXXXX")
Xvfb ":$number" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=":$number" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
for round in 1 2 3; do
    echo "bare Qt window, round $round: $("$build/bench/startup_probe" "$runs" "$build/bench/bare_window" | tail -1)"
    echo "maculograf,     round $round: $("$build/bench/startup_probe" "$runs" "$build/app/maculograf" 2>/dev/null | tail -1)"
done
