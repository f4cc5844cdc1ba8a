#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# A later start hands a file over while the user has Edit Variables open
# with an edit not yet stored: the handed file waits, the dialog stays above
# the frame; OK stores the edit in the loan it was made to, the save
# question asks about that loan's file, and only then does the handed file
# open. Both files on disk are compared byte for byte: the first holds the
# edit, the handed one is as it was. Bare and under openbox.
#   pending_edit_and_hand_over_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/x11_windows.sh"
start_x11_session "${3:-}"

# Three payments at 7.5 %, and the default 30 years at 10.25 %.
write_loan "$work/first.qrv" Amount=5000.00 Intrate=7.50 Years=0 Months=3
write_loan "$work/handed.qrv"
cp "$work/handed.qrv" "$work/handed.before"
start_program "$program" first.qrv
wait_for_frame "$title - first.qrv"

focus_window "$frame"
xdotool key --clearmodifiers alt+e
edit=$(wait_for_box '^Edit Variables$')
sleep 0.3
xdotool key --clearmodifiers alt+d
xdotool type --delay 20 "pending"
hand_over handed.qrv
sleep 1.5
[ "$(xdotool getwindowname "$frame")" = "$title - first.qrv" ] || fail "handed.qrv opened under Edit Variables"
[ -n "$(box_titled '^Edit Variables$')" ] || fail "Edit Variables closed"
stacked_above "$edit" "$frame" || fail "the frame came up over Edit Variables"
echo "the handed file waits while Edit Variables is open, the dialog above the frame"

answer "$edit" Return # OK: the edit goes to first.qrv's loan
answer "$(wait_for_box '^SAVE$')" Return # Yes: saved to first.qrv
for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$frame")" = "$title - handed.qrv" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowname "$frame")" = "$title - handed.qrv" ] || fail "handed.qrv did not open after the save question"
write_loan "$work/first.after" Amount=5000.00 Intrate=7.50 Years=0 Months=3 Description=pending
cmp "$work/first.qrv" "$work/first.after" || fail "first.qrv does not hold the edit"
cmp "$work/handed.qrv" "$work/handed.before" || fail "handed.qrv changed on disk"
echo "OK stored the edit in first.qrv's loan, saved after the question; handed.qrv opened as it was"

# The handed loan has no changes: Save asks nothing, Exit ends at once, and
# the file stays as it was.
focus_window "$frame"
xdotool key --clearmodifiers ctrl+s
sleep 0.5
[ -z "$(box_titled '.')" ] || fail "Save asked about the handed file"
menu_command f x
ends_with_0 "File, Exit"
cmp "$work/handed.qrv" "$work/handed.before" || fail "handed.qrv changed on disk"
echo "PASS: no field of first.qrv reached handed.qrv"
