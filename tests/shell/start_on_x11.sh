#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Starts the program on a private Xvfb server as a person would, with a
# parameter file, and waits for the frame titled "TITLE - loan.qrv", which
# is on screen without Qt's image format plugins (Qt loads them all to read
# any picture file, and the frame reads none); starts it once more with
# another file, which hands the file to the running program and ends with 0
# within a second, and waits for the caption to name that file; closes the
# frame with File, Exit from the keyboard and checks that it ends with 0 and
# wrote no settings file, since nothing changed.
#   start_on_x11.sh PROGRAM TITLE
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
start_x11_session
printf '[Quorvant]\r\nYears=20\r\n' > "$work/loan.qrv"
mkdir "$work/elsewhere"
printf '[Quorvant]\r\nYears=25\r\n' > "$work/elsewhere/other.qrv"
start_program "$program" loan.qrv

window=$(wait_for_window "$(title_pattern "$title - loan.qrv")")
if [ -z "$window" ]; then
    echo "the frame titled '$title - loan.qrv' did not appear"; cat "$work/program.log"; kill "$pid" || true; exit 1
fi
echo "frame shown as window $window"
if grep '/imageformats/' "/proc/$pid/maps"; then
    echo "the frame loaded the image format plugins above to be shown"; kill "$pid" || true; exit 1
fi
echo "no image format plugin loaded"

began=$(date +%s%N)
code=0
(cd "$work/elsewhere" && timeout 5 "$program" other.qrv) >>"$work/program.log" 2>&1 || code=$?
took=$((($(date +%s%N) - began) / 1000000))
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; cat "$work/program.log"; exit 1; }
[ "$took" -lt 1000 ] || { echo "the second start took $took ms"; exit 1; }
echo "second start handed its file over and ended with 0 after $took ms"
[ "$(wait_for_window "$(title_pattern "$title - other.qrv")")" = "$window" ] || { echo "the frame did not open other.qrv"; exit 1; }
echo "the running frame opened other.qrv"
sleep 0.5
xdotool windowfocus --sync "$window" || true
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after File, Exit"; kill "$pid"; exit 1
fi
code=0
wait "$pid" || code=$?
echo "program ended with $code"
[ "$code" -eq 0 ] || { cat "$work/program.log"; exit 1; }
if [ -e "$work/config/quorvant/KORVAL.INI" ]; then echo "a settings file was written although nothing changed"; exit 1; fi
echo "no settings file written"
