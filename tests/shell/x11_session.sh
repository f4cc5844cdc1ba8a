# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Sourced by the tests that run the program on a real X server, so that any
# number of them run at once, each meeting nothing the others or the machine's
# desktop use: start_x11_session starts a private Xvfb server on a display
# number of its own, a private D-Bus session bus, and makes a temporary
# folder of its own ($work, with $work/config as the settings folder,
# $work/runtime as the runtime folder and the cache, data and state folders
# beside them), points the printing at a spooler socket in it where none
# listens unless the test starts one (CUPS_SERVER), and removes it all when
# the test ends; with --openbox it also runs the window manager (any other
# argument, an empty one among them, leaves the server bare).
# start_program PROGRAM [ARG...] starts the program on it in $work and sets
# $pid; start_on_x11 PROGRAM does both. start_window_manager
# runs openbox on the server. window_titled and wait_for_window find the
# program's shown windows by a title pattern; title_pattern makes one that
# matches a text exactly; focus_window gives one the keyboard, with or
# without a window manager. A test that starts more processes of its own has
# at_exit stop them, before the session's own stop; it sets no EXIT trap of
# its own.

start_x11_session() {
    local window_manager=${1:-}
    work=$(mktemp -d)
    trap stop_x11_session EXIT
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
    mkdir "$work/cache" "$work/data" "$work/state"
    export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime \
        XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state \
        CUPS_SERVER=$work/cups.sock
    unset QT_QPA_PLATFORM
    # The program speaks English whatever the machine's language; a test of
    # another language sets its own after this.
    unset LANGUAGE LC_ALL
    export LC_MESSAGES=C
    # A session bus of the test's own, for whatever the program or the
    # desktop's tools ask of one (the accessibility bus is found through it).
    unset DBUS_SESSION_BUS_ADDRESS
    if command -v dbus-daemon >/dev/null; then
        dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1 >"$work/dbus.info" ||
            { echo "the session bus did not start"; exit 1; }
        DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/dbus.info")
        dbus=$(sed -n 2p "$work/dbus.info")
        [ -n "$DBUS_SESSION_BUS_ADDRESS" ] && [ -n "$dbus" ] || { echo "the session bus did not start"; exit 1; }
        export DBUS_SESSION_BUS_ADDRESS
    fi
    if [ "$window_manager" = "--openbox" ]; then start_window_manager; fi
}

# Runs COMMAND (a command line, as eval reads it) when the test ends, before
# the session's processes stop, later ones first.
exit_commands=()
at_exit() { exit_commands=("$*" "${exit_commands[@]}"); }

# Stops what the test and the session started, each by its own id, and
# removes the session's folder; the EXIT trap of start_x11_session.
stop_x11_session() {
    local command
    for command in "${exit_commands[@]}"; do eval "$command" || true; done
    kill "${pid:-}" 2>/dev/null || true
    kill "${wm:-}" 2>/dev/null || true
    kill "${dbus:-}" 2>/dev/null || true
    kill "${xvfb:-}" 2>/dev/null || true
    rm -rf "$work"
}

# Openbox on the server, once it has taken over the screen and set itself up;
# without openbox the test is skipped (exit code 77). It names itself the
# window manager (_NET_SUPPORTING_WM_CHECK) before it is done starting, and
# a window mapped meanwhile may never be shown; its list of windows
# (_NET_CLIENT_LIST) comes after.
start_window_manager() {
    command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)' && return 0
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

# The first shown window of the program whose title matches, or nothing. A
# window is shown once it is mapped: then it takes the focus and the keys.
window_titled() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1 || true
}

# The same, waiting up to twenty seconds for it, which a machine running
# many tests at once may take.
wait_for_window() {
    local found=""
    for _ in $(seq 200); do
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
