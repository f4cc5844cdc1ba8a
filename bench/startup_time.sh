#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Times the program from its start until its frame is on screen, on a private
# Xvfb server, beside a bare Qt main window with an MDI area started the same
# way, and beside that window with a menu bar of one menu (what the first
# text and a menu bar cost any program), each in turn; reads the resident
# memory of each at that moment; prints the medians and the program's ratios
# to each.
# Usage: bench/startup_time.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: startup_time.sh BUILD_DIR [RUNS]}
runs=${2:-15}
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The server takes a display number no other holds and writes it once it
# listens; it answers a moment later.
Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"
[ "$display" != ":" ] || { echo "the X server did not start"; exit 1; }
for _ in $(seq 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM

# "MS KB": the milliseconds from start until a window titled $2 is mapped,
# and the kilobytes the program then has resident.
time_to_window() {
    local program=$1 title=$2 start end pid rss
    start=$(date +%s%N)
    "$program" "${@:3}" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended before its window appeared" >&2; exit 1; }
        sleep 0.002
    done
    end=$(date +%s%N)
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in 1 2; do  # warm the caches
    time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$' >/dev/null
    time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$' --menu-bar >/dev/null
    time_to_window "$build/src/app/quorvant" '^Quorvant 2\.5$' >/dev/null
done
bare=(); menu=(); ours=()
for _ in $(seq "$runs"); do
    bare+=("$(time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$')")
    menu+=("$(time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$' --menu-bar)")
    ours+=("$(time_to_window "$build/src/app/quorvant" '^Quorvant 2\.5$')")
done
column() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; }
bt=$(column 1 "${bare[@]}"); bm=$(column 2 "${bare[@]}")
mt=$(column 1 "${menu[@]}"); mm=$(column 2 "${menu[@]}")
ot=$(column 1 "${ours[@]}"); om=$(column 2 "${ours[@]}")
awk -v bt="$bt" -v bm="$bm" -v mt="$mt" -v mm="$mm" -v ot="$ot" -v om="$om" -v runs="$runs" 'BEGIN {
    printf "bare MDI window:             %d ms, %.1f MB resident (medians of %d)\n", bt, bm / 1024, runs
    printf "bare MDI window, a menu bar: %d ms, %.1f MB resident (medians of %d)\n", mt, mm / 1024, runs
    printf "Quorvant frame:              %d ms, %.1f MB resident (medians of %d)\n", ot, om / 1024, runs
    printf "ratio to the bare window: %.2f start-up, %.2f resident memory\n", ot / bt, om / bm
    printf "ratio to it with a menu bar: %.2f start-up, %.2f resident memory\n", ot / mt, om / mm
}'
