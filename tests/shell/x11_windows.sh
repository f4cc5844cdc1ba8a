# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Sourced after x11_session.sh by the tests that meet the program's dialogs
# and boxes on the X server as a person does: box_titled and wait_for_box
# find a window of the program other than the frame, one that stands for
# another (a dialog or a box); answer gives one a key and waits for it to
# close; hand_over starts the program again with a file, as a file manager
# does, and expects it to end with 0; has_keyboard says whether a window has
# the keyboard; stacked_above whether one stands above another, with or
# without a window manager; write_loan writes a loan file as the program
# writes it; menu_command chooses a command of the frame's menu from the
# keyboard, and ends_with_0 waits for the program to end with 0.

# A shown window of the program titled by the pattern that stands for
# another window, or nothing.
box_titled() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
        if xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; then
            echo "$window"
            return 0
        fi
    done
}

# The same, waiting up to twenty seconds, which a machine running many
# tests at once may take; fails when none comes.
wait_for_box() {
    local found=""
    for _ in $(seq 200); do
        found=$(box_titled "$1")
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window titled $1 came up"
    echo "$found"
}

# Gives WINDOW the keyboard and presses KEY there; fails when the window
# does not close within twenty seconds.
answer() { # WINDOW KEY
    sleep 0.3
    focus_window "$1"
    xdotool key --clearmodifiers "$2"
    gone "$1" || fail "the window did not close on $2"
}

# Whether WINDOW is gone from the screen within twenty seconds.
gone() {
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# Starts the program again with FILE in $work; it hands the file over and
# ends with 0.
hand_over() {
    local code=0
    (cd "$work" && timeout 5 "$program" "$1") >>"$work/program.log" 2>&1 || code=$?
    [ "$code" -eq 0 ] || fail "the later start with $1 ended with $code"
}

# Whether WINDOW has the keyboard now, within ten seconds.
has_keyboard() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Whether window A stands above window B: in the window manager's stacking
# list, which runs from the bottom up, or without one in the root window's
# list of children, which xwininfo shows from the top down.
stacked_above() { # A B
    local a b order
    a=$(printf '0x%x' "$1")
    b=$(printf '0x%x' "$2")
    if [ -n "${wm:-}" ]; then
        order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
        [ "$(grep -nx "$a" <<< "$order" | cut -d: -f1)" -gt "$(grep -nx "$b" <<< "$order" | cut -d: -f1)" ]
    else
        order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
        [ "$(grep -nx "$a" <<< "$order" | cut -d: -f1)" -lt "$(grep -nx "$b" <<< "$order" | cut -d: -f1)" ]
    fi
}

# Writes PATH as the program writes a loan, every key in its place, the
# defaults but for KEY=VALUE given: a file whose bytes a test can compare.
# The keys and the defaults are those of the default file the other tests
# read (tests/data/default.qrv), so a new field of the loan needs no line here.
write_loan() { # PATH [KEY=VALUE...]
    local path=$1 line key change
    shift
    : >"$path"
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        key=${line%%=*}
        for change in "$@"; do [ "${change%%=*}" = "$key" ] && line=$change; done
        printf '%s\r\n' "$line" >>"$path"
    done <"$default_loan_file"
}
default_loan_file=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)/default.qrv

# A command of the frame's menu, from the keyboard: Alt and the title's
# letter, then the item's ("f" "x" is File, Exit).
menu_command() { # TITLE-LETTER ITEM-LETTER
    focus_window "$frame"
    xdotool key --clearmodifiers "alt+$1"
    sleep 0.3
    xdotool key "$2"
}

# Waits up to twenty seconds for the program to end; fails unless it ended
# with 0.
ends_with_0() { # WHAT-ENDED-IT
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$1 ended the program with $code"
}
