#!/usr/bin/env bash
# Starts the program on a private Xvfb server as a person would, with a
# parameter file, and waits for the frame titled "Quorvant 2.5 - loan.qrv";
# starts it once more with another file, which hands the file to the running
# program and ends with 0 within a second, and waits for the caption to name
# that file; closes the frame with File, Exit from the keyboard and checks
# that it ends with 0 and wrote no settings file, since nothing changed.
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

mkdir -m 700 "$work/runtime"
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM
printf '[Quorvant]\r\nYears=20\r\n' > "$work/loan.qrv"
mkdir "$work/elsewhere"
printf '[Quorvant]\r\nYears=25\r\n' > "$work/elsewhere/other.qrv"
(cd "$work" && exec "$program" loan.qrv) >"$work/program.log" 2>&1 &
pid=$!

# The window whose title is exactly $1, once it is mapped.
find_window() {
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
window=$(find_window 'Quorvant 2\.5 - loan\.qrv')
if [ -z "$window" ]; then
    echo "the frame titled 'Quorvant 2.5 - loan.qrv' did not appear"; cat "$work/program.log"; kill "$pid" || true; exit 1
fi
echo "frame shown as window $window"

began=$(date +%s%N)
code=0
(cd "$work/elsewhere" && timeout 5 "$program" other.qrv) >>"$work/program.log" 2>&1 || code=$?
took=$((($(date +%s%N) - began) / 1000000))
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; cat "$work/program.log"; exit 1; }
[ "$took" -lt 1000 ] || { echo "the second start took $took ms"; exit 1; }
echo "second start handed its file over and ended with 0 after $took ms"
[ "$(find_window 'Quorvant 2\.5 - other\.qrv')" = "$window" ] || { echo "the frame did not open other.qrv"; exit 1; }
echo "the running frame opened other.qrv"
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
