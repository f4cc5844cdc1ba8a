#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The keyboard comes back to the window under a dialog, a box or the help
# window that closes, as a person goes on typing there without a click:
# About closed with Escape, a refusal in Edit Variables answered with
# Enter, the help window closed with its Close key, the save question
# answered. A later start raises the frame but keeps its dialogs and boxes
# above it, the keyboard in the one that waits for the user. Bare (where X
# gives the keyboard to the root window when a window goes) and under
# openbox.
#   keyboard_comes_back_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/x11_windows.sh"
start_x11_session "${3:-}"
start_program "$program"
wait_for_frame "$title"
focus_window "$frame"
has_keyboard "$frame" || fail "the frame did not take the keyboard"

# Keys as a person types them: to whatever has the keyboard now.
type_keys() { sleep 0.3; xdotool key --clearmodifiers "$@"; }

type_keys alt+h
type_keys a
about=$(wait_for_box "^About ")
has_keyboard "$about" || fail "About did not take the keyboard"
type_keys Escape
gone "$about" || fail "Escape did not close About"
has_keyboard "$frame" || fail "the keyboard did not come back to the frame after About"
type_keys alt+h
type_keys a
about=$(wait_for_box "^About ")
type_keys Escape
gone "$about" || fail "Escape did not close About the second time"
echo "after About: the frame has the keyboard, and its keys work"

type_keys alt+e
edit=$(wait_for_box '^Edit Variables$')
has_keyboard "$edit" || fail "Edit Variables did not take the keyboard"
type_keys ctrl+a 5 Tab # an amount out of range: refused when the field is left
refusal=$(wait_for_box '^EDIT$')
type_keys Return
gone "$refusal" || fail "Enter did not close the refusal"
has_keyboard "$edit" || fail "the keyboard did not come back to Edit Variables after its refusal"
type_keys Escape
gone "$edit" || fail "Escape did not close Edit Variables: the keyboard was not in it"
has_keyboard "$frame" || fail "the keyboard did not come back to the frame after Edit Variables"
echo "after a refusal in Edit Variables: the dialog has the keyboard, then the frame"

type_keys F1
help=$(wait_for_window '^Quorvant Help')
[ -n "$help" ] || fail "F1 opened no help window"
has_keyboard "$help" || fail "the help window did not take the keyboard"
type_keys alt+c
gone "$help" || fail "Alt+C did not close the help window"
has_keyboard "$frame" || fail "the keyboard did not come back to the frame after the help window"
echo "after the help window: the frame has the keyboard"

type_keys alt+v
type_keys b # Tool Bar: a change to save
type_keys ctrl+s
question=$(wait_for_box "^$(sed 's/[.]/\\./g' <<< "$title")\$")
has_keyboard "$question" || fail "the save question did not take the keyboard"
type_keys n
gone "$question" || fail "No did not close the save question"
has_keyboard "$frame" || fail "the keyboard did not come back to the frame after the save question"
echo "after the save question: the frame has the keyboard"

# A later start while Edit Variables is open: the frame comes forward with
# the dialog above it, the keyboard in the dialog.
type_keys alt+e
edit=$(wait_for_box '^Edit Variables$')
xdotool windowraise "$frame" # the frame in front, as after a click on it
focus_window "$frame"
printf '[Quorvant]\r\nYears=25\r\n' > "$work/other.qrv"
hand_over other.qrv
sleep 1
stacked_above "$edit" "$frame" || fail "the hand-over hid Edit Variables under the frame"
has_keyboard "$edit" || fail "after the hand-over the keyboard was not in Edit Variables"
echo "a hand-over keeps Edit Variables above the frame, with the keyboard"

# And while the save question is up (the handed file asks it once Edit
# Variables has closed): the box stays above.
type_keys Escape
question=$(wait_for_box '^SAVE$')
xdotool windowraise "$frame"
hand_over other.qrv
sleep 1
stacked_above "$question" "$frame" || fail "the hand-over hid the save question under the frame"
has_keyboard "$question" || fail "after the hand-over the keyboard was not in the save question"
type_keys Escape
gone "$question" || fail "Escape did not close the save question"
has_keyboard "$frame" || fail "the keyboard did not come back to the frame after the save question"
echo "PASS: a hand-over keeps the save question above the frame; the keyboard comes back each time"
