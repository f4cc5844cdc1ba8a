#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The launcher's startup notification on a real X server, watched as the
# desktop sees it: the startup_watch client records every startup message
# sent to the root window and shows a window of its own that is active when
# a later start, launched with DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN,
# hands its file over. The running program ends that start's sequence with
# its "remove" message, puts the id on its frame and brings the frame
# forward; a later start that no program answers ends its own sequence; an
# id that is not fit to send goes nowhere. The programs the first start
# starts (the calculator here) inherit neither variable.
#   startup_notification_on_x11.sh PROGRAM STARTUP_WATCH TITLE [--openbox]
set -euo pipefail
program=$1
watcher=$2
title=$3
source "$(dirname "$0")/x11_session.sh"
start_x11_session "${4:-}"

fail() {
    echo "FAIL: $*"
    echo "--- startup messages:"; cat "$work/messages"
    echo "--- program:"; cat "$work/program.log" 2>/dev/null || true
    if [ -n "${wm:-}" ]; then echo "--- window manager:"; cat "$work/openbox.log"; fi
    exit 1
}
# Waits up to twenty seconds for the startup message $1, exactly.
wait_for_message() {
    for _ in $(seq 200); do
        cut -d' ' -f2- "$work/messages" | grep -qxF "$1" && return 0
        sleep 0.1
    done
    return 1
}
# The window that has the keyboard as the desktop sees it: the window
# manager's active window, else the X input focus.
active_window() {
    if [ -n "${wm:-}" ]; then xdotool getactivewindow 2>/dev/null || true; else xdotool getwindowfocus 2>/dev/null || true; fi
}
wait_until_active() {
    for _ in $(seq 200); do
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

"$watcher" --window "Another window" >"$work/messages" 2>&1 &
watching=$!
for _ in $(seq 300); do grep -qx ready "$work/messages" && break; sleep 0.1; done
if ! grep -qx ready "$work/messages"; then
    state=$(ps -o stat=,args= -p "$watching" || echo "ended: $(wait "$watching"; echo $?)")
    [ -z "${wm:-}" ] || state="$state; window manager: $(ps -o stat= -p "$wm" || echo ended)"
    fail "the watcher did not start ($state; windows: $(xwininfo -root -tree | grep -c '"Another window"'))"
fi
other=$(xdotool search --name '^Another window$' | head -n 1)
[ -n "$other" ] || fail "the watcher's window did not appear"

# A calculator that notes the environment it was given.
printf '#!/bin/sh\nenv > "%s"\n' "$work/calculator.env" >"$work/calculator"
chmod +x "$work/calculator"
mkdir -p "$work/config/quorvant"
printf '[General]\nCalculator=%s\n' "$work/calculator" >"$work/config/quorvant/quorvant.conf"
printf '[Quorvant]\r\nYears=25\r\n' >"$work/other.qrv"

first_id="first-start-$$"
start_program env DESKTOP_STARTUP_ID="$first_id" XDG_ACTIVATION_TOKEN="first-token-$$" "$program"
frame=$(wait_for_window "$(title_pattern "$title")")
[ -n "$frame" ] || fail "the frame did not appear"
wait_for_message "remove: ID=$first_id" || fail "the first start did not end its startup sequence"
echo "the first start ended its own startup sequence"
sleep 4.5 # the splash closes itself after four seconds

focus_window "$other"
wait_until_active "$other" || fail "the watcher's window did not become active"
# The launcher's time of the user's action, as a launcher puts it in the id.
handed_id="handed-over-$$_TIME$("$watcher" --time)"
code=0
(cd "$work" && DESKTOP_STARTUP_ID="$handed_id" XDG_ACTIVATION_TOKEN="handed-token-$$" timeout 5 "$program" other.qrv) \
    >>"$work/program.log" 2>&1 || code=$?
[ "$code" -eq 0 ] || fail "the later start ended with $code"
[ -n "$(wait_for_window "$(title_pattern "$title - other.qrv")")" ] || fail "the running program did not open other.qrv"
wait_for_message "remove: ID=$handed_id" || fail "no remove message for the handed-over start's $handed_id"
echo "the running program ended the handed-over start's sequence: remove: ID=$handed_id"
xprop -id "$frame" _NET_STARTUP_ID | grep -qF "= \"$handed_id\"" ||
    fail "the frame does not carry the handed-over id: $(xprop -id "$frame" _NET_STARTUP_ID)"
echo "the frame carries the handed-over start's id"
wait_until_active "$frame" || fail "the frame is not the active window (the active one is $(active_window))"
echo "the frame came forward: it is the active window"

# An id with blanks in it is not fit to go into a message: the file still
# opens, and no message names it.
code=0
(cd "$work" && DESKTOP_STARTUP_ID="unfit id-$$" timeout 5 "$program" missing.qrv) >>"$work/program.log" 2>&1 || code=$?
[ "$code" -eq 0 ] || fail "the later start with an unfit id ended with $code"
box=""
for _ in $(seq 200); do
    box=$(xdotool search --all --onlyvisible --pid "$pid" --name "$(title_pattern "$title")" 2>/dev/null |
        grep -vx "$frame" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "the later start with an unfit id did not reach the running program"
focus_window "$box"
xdotool key --clearmodifiers Return
echo "a later start with an unfit id still hands its file over"

# A later start that no program answers: a socket that takes the request
# and says nothing.
mkdir -m 700 "$work/runtime-silent"
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
print("listening", flush=True)
c, _ = s.accept()
time.sleep(10)
' "$work/runtime-silent/quorvant-xcb-_${DISPLAY#:}.socket" >"$work/silent.log" 2>&1 &
silent=$!
for _ in $(seq 200); do grep -qx listening "$work/silent.log" && break; sleep 0.1; done
unanswered_id="unanswered-$$_TIME$("$watcher" --time)"
code=0
(cd "$work" && XDG_RUNTIME_DIR="$work/runtime-silent" DESKTOP_STARTUP_ID="$unanswered_id" timeout 5 "$program" other.qrv) \
    >>"$work/program.log" 2>&1 || code=$?
kill "$silent" 2>/dev/null || true
[ "$code" -eq 1 ] || fail "the unanswered later start ended with $code, not 1"
wait_for_message "remove: ID=$unanswered_id" || fail "the unanswered later start did not end its sequence"
echo "an unanswered later start ended its own sequence"
if cut -d' ' -f2- "$work/messages" | grep -q 'unfit'; then fail "a message names the unfit id"; fi

# The calculator, started from the Options menu, inherits neither variable.
focus_window "$frame"
xdotool key --clearmodifiers alt+o
sleep 0.5
xdotool key w
for _ in $(seq 200); do [ -s "$work/calculator.env" ] && break; sleep 0.1; done
[ -s "$work/calculator.env" ] || fail "the calculator did not start"
if grep -E '^(DESKTOP_STARTUP_ID|XDG_ACTIVATION_TOKEN)=' "$work/calculator.env"; then
    fail "the calculator inherited the launcher's variables"
fi
echo "the calculator inherited neither DESKTOP_STARTUP_ID nor XDG_ACTIVATION_TOKEN"
kill "$watching" 2>/dev/null || true
echo "PASS"
