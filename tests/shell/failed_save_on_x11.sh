#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# A save on a full disk, as a user meets it: the loan's file lies on a full
# 64 KiB tmpfs, the user changes the loan, and then a later start hands
# another file over, File, Open is chosen, and File, Exit: each asks to save,
# Yes meets "Unable to Write ... No space left on device", and each stops
# there as Cancel would, the program running on with its changes and the
# file on disk byte for byte as it was. Once there is room, Exit saves the
# changes and ends. The tmpfs is mounted in a mount namespace of the
# test's own, so nothing of it outlives the test; without the rights to
# mount one (root) the test is skipped.
#   failed_save_on_x11.sh PROGRAM TITLE [--openbox]
set -euo pipefail
if [ -z "${QUORVANT_OWN_MOUNTS:-}" ]; then
    command -v unshare >/dev/null || { echo "SKIP: unshare is not installed"; exit 77; }
    unshare --mount --propagation private true 2>/dev/null || { echo "SKIP: cannot make a mount namespace (needs root)"; exit 77; }
    QUORVANT_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi
program=$1
title=$2
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/x11_windows.sh"
start_x11_session "${3:-}"

mkdir "$work/disk"
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$work/disk" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
# Unmounted before the session's own clean-up removes the folder.
at_exit 'umount -l "$work/disk" 2>/dev/null'

write_loan "$work/disk/loan.qrv" Amount=5000.00 Intrate=7.50 Years=0 Months=3
cp "$work/disk/loan.qrv" "$work/loan.before"
write_loan "$work/other.qrv" Years=25
cp "$work/other.qrv" "$work/other.before"
dd if=/dev/zero of="$work/disk/filler" bs=4k 2>/dev/null || true
dd if=/dev/zero of="$work/disk/filler-tail" bs=1 2>/dev/null || true
[ "$(df --output=avail -B1 "$work/disk" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the tmpfs is not full"

start_program "$program" disk/loan.qrv
wait_for_frame "$title - disk/loan.qrv"
focus_window "$frame"
xdotool key --clearmodifiers alt+v
sleep 0.3
xdotool key b # Tool Bar: a change, saved with the loan as Tool=78

unchanged() {
    cmp -s "$work/disk/loan.qrv" "$work/loan.before" || fail "loan.qrv changed on disk $1"
    cmp -s "$work/other.qrv" "$work/other.before" || fail "other.qrv changed on disk $1"
    kill -0 "$pid" 2>/dev/null || fail "the program ended $1"
    [ "$(xdotool getwindowname "$frame")" = "$title - disk/loan.qrv" ] || fail "another file opened $1"
}
# Yes in the save question, then OK in the box that says the file could not
# be written.
yes_then_unable_to_write() {
    answer "$(wait_for_box '^SAVE$')" Return
    local box
    box=$(wait_for_box "^$(sed 's/[.]/\\./g' <<< "$title")\$")
    import -window root "$work/unable-to-write.png" 2>/dev/null || true
    answer "$box" Return
    sleep 1
}

hand_over other.qrv
yes_then_unable_to_write
unchanged "after a failed save for a handed-over file"
echo "a handed-over file: the failed save stops it; the changes and the file stay"

menu_command f o
yes_then_unable_to_write
[ -z "$(box_titled '^Open File$')" ] || fail "File, Open went on after a failed save"
unchanged "after a failed save for File, Open"
echo "File, Open: the failed save stops it"

menu_command f x
yes_then_unable_to_write
unchanged "after a failed save for File, Exit"
echo "File, Exit: the failed save stops it; the program runs on"

# Room again: the next Exit asks once more, saves the changes and ends.
rm "$work/disk/filler" "$work/disk/filler-tail"
menu_command f x
answer "$(wait_for_box '^SAVE$')" Return
ends_with_0 "File, Exit"
write_loan "$work/loan.after" Amount=5000.00 Intrate=7.50 Years=0 Months=3 Tool=78
cmp "$work/disk/loan.qrv" "$work/loan.after" || fail "the saved loan.qrv is not the changed loan"
cmp -s "$work/other.qrv" "$work/other.before" || fail "other.qrv changed on disk"
echo "PASS: with room again, Exit saved the changes made before the failed saves, byte for byte"
