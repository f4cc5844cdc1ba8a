#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The built program as processes: --help and --version need no display, a
# command line it cannot use ends with 64, a socket left by a program killed
# with SIGKILL does not stop the next start, and two programs started at the
# same moment end up as one, which a third start then finds.
#   one_running_program.sh PROGRAM TITLE
set -uo pipefail
program=$1
title=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-instance-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2> /dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "--help ended with $?"
grep -q '^usage: quorvant \[OPTIONS\] \[FILE.qrv\]' <<< "$output" || fail "--help printed: $output"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || fail "--version ended with $?"
[ "$output" = "$title" ] || fail "--version printed: $output"

mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset DISPLAY WAYLAND_DISPLAY
for arguments in "--frobnicate" "a.qrv b.qrv"; do
    # shellcheck disable=SC2086
    error=$("$program" $arguments 2>&1 > /dev/null)
    code=$?
    [ "$code" -eq 64 ] || fail "'$arguments' ended with $code, not 64"
    grep -q "^quorvant: " <<< "$error" || fail "'$arguments' said: $error"
done
echo "command line: help, version and usage errors as expected"

start() {
    "$program" "$@" > /dev/null 2>&1 &
    pids+=($!)
    last=$!
}
running() { kill -0 "$1" 2> /dev/null; }
wait_for_socket() {
    for _ in $(seq 100); do
        compgen -G "$XDG_RUNTIME_DIR/quorvant-*.socket" > /dev/null && return 0
        sleep 0.05
    done
    fail "no program listens in $XDG_RUNTIME_DIR"
}
# A start that finds a running program hands over and ends with 0 within a
# second.
hands_over() {
    local began=$(date +%s%N)
    timeout 5 "$program" > /dev/null 2>&1
    local code=$? took=$((($(date +%s%N) - began) / 1000000))
    [ "$code" -eq 0 ] || fail "the later start ended with $code"
    [ "$took" -lt 1000 ] || fail "the later start took $took ms"
    echo "a later start handed over and ended with 0 after $took ms"
}

start
crashed=$last
wait_for_socket
kill -9 "$crashed"
wait "$crashed" 2> /dev/null
compgen -G "$XDG_RUNTIME_DIR/quorvant-*.socket" > /dev/null || fail "the killed program left no socket behind"
start
next=$last
sleep 1.5
running "$next" || fail "the start after a crash did not stay running"
hands_over
kill "$next"
wait "$next" 2> /dev/null
echo "the socket of a killed program was cleared"

start
first=$last
start
second=$last
for _ in $(seq 60); do
    running "$first" && running "$second" || break
    sleep 0.05
done
sleep 0.5
if running "$first" && running "$second"; then fail "two programs started at once both run"; fi
if ! running "$first" && ! running "$second"; then fail "neither of two programs started at once runs"; fi
ended=$first survivor=$second
running "$first" && ended=$second survivor=$first
wait "$ended"
code=$?
[ "$code" -eq 0 ] || fail "the start that found the other ended with $code"
hands_over
running "$survivor" || fail "the running program ended"
echo "PASS: two programs started at once ended up as one"
