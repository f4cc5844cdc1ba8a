#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The first start's own box holds the later starts' files as every box
# does: `quorvant missing.qrv` shows "Unable to Read"; a `quorvant a.qrv`
# while that box is up ends with 0, and a.qrv opens once the box is
# answered. Bare and under openbox.
#   first_start_keeps_its_queue_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/x11_windows.sh"
start_x11_session "${3:-}"

write_loan "$work/a.qrv" Years=25
cp "$work/a.qrv" "$work/a.before"
start_program "$program" missing.qrv
box=$(wait_for_box "^$(sed 's/[.]/\\./g' <<< "$title")\$")
frame=$(wait_for_window "$(title_pattern "$title")")
sleep 0.5
hand_over a.qrv
sleep 1
[ -n "$(box_titled "^$(sed 's/[.]/\\./g' <<< "$title")\$")" ] || fail "the box about missing.qrv went"
[ "$(xdotool getwindowname "$frame")" = "$title" ] || fail "a.qrv opened under the box"
echo "a later start during the first start's box ended with 0; its file waits"

answer "$box" Return
for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$frame")" = "$title - a.qrv" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowname "$frame")" = "$title - a.qrv" ] || fail "a.qrv did not open after the box"
echo "a.qrv opened once the box was answered"

menu_command f x
ends_with_0 "File, Exit"
cmp "$work/a.qrv" "$work/a.before" || fail "a.qrv changed on disk"
echo "PASS: the first start kept the later start's file and opened it after its box"
