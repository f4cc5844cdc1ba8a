# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Sourced by the tests that run the program on a real X server:
# start_x11_session starts a private Xvfb server and makes a temporary folder
# of its own ($work, with $work/config as the settings folder and
# $work/runtime as the runtime folder, so that no other running program is
# met), and removes both when the test ends; start_program PROGRAM [ARG...]
# starts the program on it in $work and sets $pid; start_on_x11 PROGRAM does
# both. start_window_manager runs openbox on the server. window_titled and
# wait_for_window find the program's windows by a title pattern; title_pattern
# makes one that matches a text exactly; focus_window gives one the keyboard,
# with or without a window manager.

start_x11_session() {
    work=$(mktemp -d)
    trap 'kill "${pid:-}" 2>/dev/null || true; kill "${wm:-}" 2>/dev/null || true; kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
    # The server takes a display number no other server holds and writes it
    # once it listens: tests that start servers at once, and a server still
    # going away, never meet. It does not reset when its last client goes (as
    # the check below does), which would refuse the next client meanwhile.
    Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local display=""
    for _ in $(seq 300); do
        [ -s "$work/display" ] && { display=":$(head -n 1 "$work/display")"; break; }
        sleep 0.1
    done
    [ "$display" != ":" ] && [ -n "$display" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
    # It answers once it has written the number; a busy machine may still be slow.
    local up=""
    for _ in $(seq 300); do
        DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && { up=1; break; }
        sleep 0.1
    done
    [ -n "$up" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
    mkdir -m 700 "$work/runtime"
    export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
    unset QT_QPA_PLATFORM
}

# Openbox on the server, once it has taken over the screen; without openbox
# the test is skipped (exit code 77).
start_window_manager() {
    command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start"; cat "$work/openbox.log"; exit 1
}

start_program() {
    (cd "$work" && exec "$@") >"$work/program.log" 2>&1 &
    pid=$!
}

start_on_x11() {
    start_x11_session
    start_program "$1"
}

# Ends the test as failed, with the program's output.
fail() { echo "FAIL: $*"; cat "$work/program.log"; exit 1; }

# ^TEXT$ with TEXT's special characters escaped.
title_pattern() {
    printf '^%s$' "$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<< "$1")"
}

# The first window of the program whose title matches, or nothing.
window_titled() {
    xdotool search --all --pid "$pid" --name "$1" 2>/dev/null | head -n 1 || true
}

# The same, waiting up to ten seconds for it.
wait_for_window() {
    local found=""
    for _ in $(seq 100); do
        found=$(window_titled "$1")
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

# Sets frame to the program's window titled TITLE once it is there and its
# splash has closed itself; fails when it does not appear.
wait_for_frame() {
    frame=$(wait_for_window "$(title_pattern "$1")")
    [ -n "$frame" ] || fail "the frame did not appear"
    sleep 4.5 # the splash closes itself after four seconds
}

# Gives the window the keyboard: through the window manager when one runs.
focus_window() {
    if [ -n "${wm:-}" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    else
        xdotool windowfocus --sync "$1"
    fi
}
