#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# A later start's file that leads to a message box in the running program,
# on a real X server, answered from the keyboard as a person answers it:
# a file that does not exist, then OK on "Unable to Read"; unsaved changes,
# then Cancel on the save question. The running program goes on after each,
# with its changes, which File, Exit then still asks about and saves.
#   hand_over_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/x11_windows.sh"
start_x11_session "${3:-}"
printf '[Quorvant]\r\nYears=25\r\n' > "$work/other.qrv"
start_program "$program"

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended ($(wait "$pid"; echo $?)) $1"; }

wait_for_frame "$title"

hand_over missing.qrv
answer "$(wait_for_box "$(title_pattern "$title")")" Return
sleep 1
alive "after OK on the box about missing.qrv"
echo "OK on \"Unable to Read\" for a handed-over missing file: the program runs on"

focus_window "$frame"
xdotool key --clearmodifiers alt+v
sleep 0.5
xdotool key b # Tool Bar: a change to the loan's settings
sleep 0.5
hand_over other.qrv
answer "$(wait_for_box '^SAVE$')" Escape
sleep 1
alive "after Cancel on the save question for other.qrv"
[ "$(xdotool getwindowname "$frame")" = "$title" ] || fail "other.qrv opened after Cancel"
echo "Cancel on the save question for a handed-over file: the program runs on"

focus_window "$frame"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
answer "$(wait_for_box '^SAVE$')" Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "File, Exit ended with $code"
grep -q '^Tool=78' "$work/config/quorvant/KORVAL.INI" || fail "the change was not saved"
echo "PASS: the change made before the hand-over was still there and saved on Exit"
