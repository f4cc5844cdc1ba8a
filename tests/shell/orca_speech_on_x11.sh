#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# What a blind user hears: starts the screen reader Orca, with its speech
# through speech-dispatcher and espeak-ng, on a private X server under
# openbox, a private D-Bus session with the accessibility bus and its
# registry, and private settings, runtime and home folders; starts the
# program there; and has orca_speech.py drive it from the keyboard and check
# what Orca speaks, which it reads from Orca's debug output.
#   orca_speech_on_x11.sh PROGRAM [--transcript FILE]
# --transcript writes what Orca spoke at each step to FILE.
# Skipped (code 77) where Orca or the rest of the stack is not installed.
set -euo pipefail
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { launcher=$candidate; break; }
done
[ -n "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
for tool in dbus-daemon speech-dispatcher espeak-ng xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Orca and pyatspi are packages of the system's Python, which another
# python3 first on PATH does not see.
python=""
for candidate in /usr/bin/python3 python3; do
    "$candidate" -c 'import pyatspi, orca.orca_platform' 2>/dev/null && { python=$candidate; break; }
done
[ -n "$python" ] || { echo "SKIP: orca is not installed"; exit 77; }

source "$here/x11_session.sh"
start_x11_session
start_window_manager

# Everything Orca, speech-dispatcher and the program keep or look up stays
# in the test's own folder.
mkdir -p "$work/home" "$work/data" "$work/cache" "$work/orca" "$work/speech-dispatcher"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

# The processes this test starts beside the session's, each stopped by its
# own id when it ends.
stop_reader() {
    local children=""
    if [ -n "${orca_pid:-}" ]; then
        kill "$orca_pid" 2>/dev/null || true
        for _ in $(seq 20); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$orca_pid" 2>/dev/null || true
    fi
    [ -n "${speech_pid:-}" ] && kill "$speech_pid" 2>/dev/null || true
    if [ -n "${launcher_pid:-}" ]; then
        children=$(pgrep -P "$launcher_pid" 2>/dev/null || true)
        kill "$launcher_pid" 2>/dev/null || true
    fi
    for child in $children; do kill "$child" 2>/dev/null || true; done
}
at_exit stop_reader

# The accessibility bus and its registry on the session's bus.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "the session has no bus"; exit 1; }
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
"$python" "$here/accessibility_tree.py" --wait-for-registry

# Speech goes to espeak-ng and from there to ALSA's null device: this
# machine may have no sound server, and speech-dispatcher's default output
# then never finishes a message, which holds up Orca and, through the keys
# Orca listens to, the program.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "default"
LogDir "$work/speech-dispatcher"
EOF
cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type null }
EOF
speech_socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
mkdir -p "$(dirname "$speech_socket")"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$speech_socket" \
    >"$work/speech-dispatcher/run.log" 2>&1 &
speech_pid=$!
export SPEECHD_ADDRESS=unix_socket:$speech_socket
for _ in $(seq 100); do [ -S "$speech_socket" ] && break; sleep 0.1; done
[ -S "$speech_socket" ] || { echo "speech-dispatcher did not start"; cat "$work/speech-dispatcher/run.log"; exit 1; }

# Orca, with its default settings in a folder of its own; its debug output
# is where the test reads what it speaks.
"$python" "$here/orca_speech.py" --run-orca "$work/orca-debug.txt" "$work/orca" >"$work/orca.log" 2>&1 &
orca_pid=$!
disown "$orca_pid"

code=0
"$python" "$here/orca_speech.py" --debug-output "$work/orca-debug.txt" --program "$program" \
    --program-log "$work/program.log" --work "$work" "$@" || code=$?
if [ "$code" -ne 0 ]; then
    echo "--- Orca's output"
    tail -n 20 "$work/orca.log"
fi
exit "$code"
