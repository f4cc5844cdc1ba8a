#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The keyboard of the frame on a real X server, as a person uses it: a tap of
# Alt and the arrow keys reach every menu title, Help as the sixth, and F1
# opens that title's topic; Ctrl+F4 asks before it closes the active result
# window, even right after the menu command that opened it.
set -euo pipefail
#   keyboard_on_x11.sh PROGRAM TITLE
source "$(dirname "$0")/x11_session.sh"
title=$2
start_on_x11 "$1"

wait_for_frame "$title"

failures=0
rights=0
for topic in "File menu" "Edit (menu bar)" "View menu" "Options menu" "How to use help" "Help menu" "File menu"; do
    xdotool windowfocus --sync "$frame"
    xdotool key alt
    for _ in $(seq "$rights"); do xdotool key Right; done
    xdotool key F1
    pattern=$(printf '%s' "$topic" | sed 's/[()]/\\&/g')
    if [ -n "$(wait_for_window "^Quorvant Help - $pattern\$")" ]; then
        echo "Alt, $rights x Right, F1: $topic"
    else
        echo "Alt, $rights x Right, F1 did not open the topic \"$topic\""
        failures=$((failures + 1))
    fi
    rights=$((rights + 1))
done

xdotool windowfocus --sync "$frame"
xdotool key alt+v
sleep 0.3
xdotool key s
sleep 0.5
xdotool key ctrl+F4
question=$(wait_for_window '^Schedule\(1\)$')
if [ -n "$question" ]; then
    echo "Ctrl+F4 asks before it closes Schedule(1)"
    xdotool key Escape
else
    echo "Ctrl+F4 did not ask before closing the schedule window"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { cat "$work/program.log"; exit 1; }
