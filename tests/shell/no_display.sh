#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Without a display the program says so on standard error, since no box can
# be shown, and ends with 6, the code of a frame that cannot be created.
set -u
program=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" "$program" 2>&1)
code=$?
echo "$output"
[ "$code" -eq 6 ] || { echo "exit code $code, expected 6"; exit 1; }
grep -q "Window creation failed!" <<<"$output" || { echo "no message on standard error"; exit 1; }
