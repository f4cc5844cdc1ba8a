#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Enter in the Open dialog's name field with the completion list showing, as
# a person types on a real X server: "hou", Enter and Enter open house.qrv,
# the completion, and not a hou.qrv that does not exist; a whole name typed
# and Enter open it at once. With --openbox, the same under a window manager.
#   enter_in_the_open_dialog_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
start_x11_session "${3:-}"
printf '[Quorvant]\r\nYears=17\r\n' > "$work/house.qrv"
printf '[Quorvant]\r\nYears=25\r\n' > "$work/other.qrv"
printf '[Quorvant]\r\nYears=26\r\n' > "$work/other.qrv.bak"
start_program "$program"

wait_for_frame "$title"

# Types TEXT into the name field of a new Open dialog and waits for the
# completion list, the program's one window without a title.
type_into_open() {
    focus_window "$frame"
    sleep 0.3
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key o
    local dialog list=""
    dialog=$(wait_for_window '^Open File$')
    [ -n "$dialog" ] || fail "File, Open opened no dialog"
    focus_window "$dialog"
    sleep 0.5
    xdotool type --delay 50 "$1"
    for _ in $(seq 200); do
        list=$(xdotool search --all --onlyvisible --pid "$pid" --name '^$' 2>/dev/null || true)
        [ -n "$list" ] && break
        sleep 0.1
    done
    [ -n "$list" ] || fail "typing \"$1\" showed no completion list"
}

# The frame's caption names FILE within twenty seconds and no Open dialog is left.
expect_opened() {
    [ -n "$(wait_for_window "$(title_pattern "$title - $1")")" ] ||
        fail "$2 did not open $1; the frame is titled \"$(xdotool getwindowname "$frame")\""
    [ -z "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Open File$' 2>/dev/null || true)" ] ||
        fail "$2 left the Open dialog open"
    echo "$2 opened $1"
}

type_into_open hou
xdotool key Return
sleep 0.3
xdotool key Return
expect_opened house.qrv "hou, Enter, Enter"

type_into_open other.qrv
xdotool key Return
expect_opened other.qrv "the whole name other.qrv and Enter"
