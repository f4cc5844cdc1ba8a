#!/usr/bin/env bash
# The keyboard of the frame on a real X server, as a person uses it: a tap of
# Alt and the arrow keys reach every menu title, Help as the sixth, and F1
# opens that title's topic; Ctrl+F4 asks before it closes the active result
# window, even right after the menu command that opened it.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=""
for n in $(seq 141 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!

# The first window of the program whose title matches, or nothing.
window_titled() {
    xdotool search --all --pid "$pid" --name "$1" 2>/dev/null | head -n 1 || true
}
wait_for_window() {
    local found=""
    for _ in $(seq 50); do
        found=$(window_titled "$1")
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

frame=$(wait_for_window '^Quorvant 2\.5$')
[ -n "$frame" ] || { echo "the frame did not appear"; cat "$work/program.log"; exit 1; }
sleep 4.5 # the splash closes itself after four seconds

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
