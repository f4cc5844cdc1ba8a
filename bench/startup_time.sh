#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Times the program from its start until its frame is on screen, on a private
# Xvfb server, beside a bare Qt main window with an MDI area started the same
# way, and prints the medians and their ratio.
# Usage: bench/startup_time.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: startup_time.sh BUILD_DIR [RUNS]}
runs=${2:-15}
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=""
for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# The socket appears before the server answers: wait until it does.
for _ in $(seq 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM

# Milliseconds from start until a window titled $2 is mapped.
time_to_window() {
    local program=$1 title=$2 start end pid
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended before its window appeared" >&2; exit 1; }
        sleep 0.002
    done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in 1 2; do  # warm the caches
    time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$' >/dev/null
    time_to_window "$build/src/app/quorvant" '^Quorvant 2\.5$' >/dev/null
done
bare=(); ours=()
for _ in $(seq "$runs"); do
    bare+=("$(time_to_window "$build/bench/bare_mdi_window" '^Bare MDI window$')")
    ours+=("$(time_to_window "$build/src/app/quorvant" '^Quorvant 2\.5$')")
done
b=$(printf '%s\n' "${bare[@]}" | median)
o=$(printf '%s\n' "${ours[@]}" | median)
echo "bare MDI window: ${b} ms (median of $runs)"
echo "Quorvant frame:  ${o} ms (median of $runs)"
awk -v o="$o" -v b="$b" 'BEGIN { printf "ratio: %.2f\n", o / b }'
