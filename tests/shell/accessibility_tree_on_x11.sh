#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# What a screen reader meets: starts the accessibility bus and its registry
# on the private session's D-Bus, starts the program on its private X
# server with Qt's accessibility on, and walks its tree with
# accessibility_tree.py, which opens every window and dialog through the
# accessibility actions and fails on what a screen reader could not use.
#   accessibility_tree_on_x11.sh PROGRAM COMMAND_ROWS QUORVANT_CLI [--dump FILE]
# COMMAND_ROWS is the program that prints the command table; --dump writes
# the tree of every window and dialog, as a screen reader speaks it, to FILE.
# Skipped (code 77) where the accessibility stack or pyatspi is missing.
set -euo pipefail
program=$1
command_rows=$2
cli=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { launcher=$candidate; break; }
done
[ -n "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
# pyatspi is a package of the system's Python, which another python3 first on
# PATH does not see.
python=""
for candidate in /usr/bin/python3 python3; do
    "$candidate" -c 'import pyatspi' 2>/dev/null && { python=$candidate; break; }
done
[ -n "$python" ] || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

source "$here/x11_session.sh"
start_x11_session
# A window manager gives each new window the focus, as on a desktop.
start_window_manager
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "the session has no bus"; exit 1; }

# The bus launcher starts the accessibility bus and the registry on the
# session's bus; each is stopped by its own id when the test ends.
stop_accessibility_bus() {
    local children=""
    [ -n "${launcher_pid:-}" ] || return 0
    children=$(pgrep -P "$launcher_pid" 2>/dev/null || true)
    kill "$launcher_pid" 2>/dev/null || true
    for child in $children; do kill "$child" 2>/dev/null || true; done
}
at_exit stop_accessibility_bus
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset QT_ACCESSIBILITY_DISABLED

# The walk waits for the registry before the program starts, so that the
# program meets the bus from its first moment.
"$python" "$here/accessibility_tree.py" --wait-for-registry
start_program "$program"
code=0
"$python" "$here/accessibility_tree.py" --pid "$pid" --command-rows "$command_rows" --cli "$cli" "$@" || code=$?
if [ "$code" -ne 0 ]; then
    echo "--- program output"
    cat "$work/program.log"
fi
exit "$code"
