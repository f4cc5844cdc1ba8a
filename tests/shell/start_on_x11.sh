#!/usr/bin/env bash
# Starts the program on a private Xvfb server as a person would, waits for
# the frame titled "Quorvant 2.5", closes it with File, Exit from the keyboard
# and checks that it ends with 0 and wrote no settings file, since nothing
# changed.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
# The socket appears before the server answers: wait until it does.
for _ in $(seq 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Quorvant 2\.5$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the frame titled 'Quorvant 2.5' did not appear"; cat "$work/program.log"; kill "$pid" || true; exit 1
fi
echo "frame shown as window $window"
sleep 0.5
xdotool windowfocus --sync "$window" || true
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after File, Exit"; kill "$pid"; exit 1
fi
code=0
wait "$pid" || code=$?
echo "program ended with $code"
[ "$code" -eq 0 ] || { cat "$work/program.log"; exit 1; }
if [ -e "$work/config/quorvant/KORVAL.INI" ]; then echo "a settings file was written although nothing changed"; exit 1; fi
echo "no settings file written"
