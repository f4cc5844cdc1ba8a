#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The help window opened from a modal dialog takes clicks, as a person
# reads a dialog's topic beside it: from Print Options over Printer setup
# (File, Print Setup, Options, F1), and from the Save File As dialog that
# the save question opens. With --openbox, the same under a window manager,
# where the help window must also come up in front of the frame.
#   help_over_modal_dialogs_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
start_x11_session "${3:-}"
start_program "$program"

wait_for_frame "$title"

# Keys for the window that has to take them, once it has the focus.
keys_to() {
    focus_window "$1"
    shift
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

# A click at X,Y of WINDOW, as the pointer gives it: whatever lies on top
# there takes it.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool click 1
}

shown_help() {
    xdotool search --all --onlyvisible --pid "$pid" --name '^Quorvant Help' 2>/dev/null || true
}

# F1 opens TOPIC's help window over the modal dialog; its Index button and
# then its Close button work while the dialog stays up.
help_takes_clicks() {
    local topic=$1 help width
    help=$(wait_for_window "$(title_pattern "Quorvant Help - $topic")")
    [ -n "$help" ] || fail "F1 opened no help window titled \"Quorvant Help - $topic\""
    sleep 0.5
    # The Index button stands at the left of the help window's top row, Close
    # at its right.
    click_in "$help" 45 21
    [ -n "$(wait_for_window "$(title_pattern "Quorvant Help - Help Index")")" ] ||
        fail "a click on Index in the help window of \"$topic\" did nothing"
    width=$(xdotool getwindowgeometry "$help" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    click_in "$help" $((width - 52)) 21
    for _ in $(seq 200); do
        [ -z "$(shown_help)" ] && break
        sleep 0.1
    done
    [ -z "$(shown_help)" ] || fail "a click on Close in the help window of \"$topic\" did nothing"
    echo "the help window of \"$topic\" takes clicks over its dialog"
}

# A dialog's frame asks the window manager for a close button and no
# minimise or maximise (Motif hints: functions 0x8 and 0x10, decorations 0x20
# and 0x40), and for a size of its own, which no maximise changes. Window
# managers that honour the hints draw only the close button; openbox draws
# its buttons whatever the hints say.
asks_for_close_only() {
    local hints functions decorations sizes
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
    [ -n "$hints" ] || fail "$2 has no Motif hints"
    functions=$(echo "$hints" | cut -d, -f2)
    decorations=$(echo "$hints" | cut -d, -f3)
    (( (functions & 0x20) && !(functions & 0x18) )) || fail "$2 asks for window functions $functions"
    (( !(decorations & 0x60) )) || fail "$2 asks for decorations $decorations"
    sizes=$(xprop -id "$1" WM_NORMAL_HINTS)
    [ "$(echo "$sizes" | sed -n 's/.*minimum size: //p')" = "$(echo "$sizes" | sed -n 's/.*maximum size: //p')" ] ||
        fail "$2 can change its size: $sizes"
    echo "$2 asks for a close button only"
}

keys_to "$frame" alt+f
sleep 0.3
xdotool key u
setup=$(wait_for_window '^Printer setup$')
[ -n "$setup" ] || fail "File, Print Setup opened no dialog"
# Options is the last control of Printer setup, one Shift+Tab from the list.
keys_to "$setup" shift+Tab space
options=$(wait_for_window '^Print Options$')
[ -n "$options" ] || fail "Options opened no dialog"
asks_for_close_only "$setup" "Printer setup"
asks_for_close_only "$options" "Print Options"
keys_to "$options" F1
help_takes_clicks "Print Options dialog"
keys_to "$options" Escape
keys_to "$setup" Escape

# A change, so that Open asks first; No opens Save File As modally.
keys_to "$frame" alt+v
sleep 0.3
xdotool key b
keys_to "$frame" alt+f
sleep 0.3
xdotool key o
question=$(wait_for_window '^SAVE$')
[ -n "$question" ] || fail "Open did not ask about the changes"
keys_to "$question" n
save_as=$(wait_for_window '^Save File As$')
[ -n "$save_as" ] || fail "No in the save question opened no Save File As dialog"
asks_for_close_only "$save_as" "Save File As"
keys_to "$save_as" F1
help_takes_clicks "Save File As dialog"
keys_to "$save_as" Escape
