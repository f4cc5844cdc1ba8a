#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The manual pages as cmake --install installs them: quorvant(1) and
# quorvant-cli(1) are both there as plain pages, pass both mandoc's and
# groff's checks without a message, and carry the sections a reader looks
# for; quorvant(1) describes every option that quorvant --help lists.
#   manual_pages_test.sh BUILD_DIR QUORVANT
set -euo pipefail
build_dir=$1
program=$2
fail() { echo "FAIL: $*"; exit 1; }
for tool in mandoc groff; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is missing (mandoc, groff-base)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-manual-XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/usr" > "$work/install.log"
for page in quorvant quorvant-cli; do
    file=$work/usr/share/man/man1/$page.1
    [ -f "$file" ] || fail "cmake --install did not install man1/$page.1"
    # Text, not compressed or a link to another page: its license lines,
    # then the title line.
    [ "$(grep -v '^\.\\"' "$file" | head -c 4)" = ".TH " ] || fail "man1/$page.1 is not a plain page"
    lint=$(mandoc -T lint "$file" 2>&1) || fail "mandoc -T lint $page.1: $lint"
    [ -z "$lint" ] || fail "mandoc -T lint $page.1: $lint"
    checked=$(groff -ww -man -z "$file" 2>&1) || fail "groff $page.1: $checked"
    [ -z "$checked" ] || fail "groff -ww -man -z $page.1: $checked"
    # A date on the title line: groff and mandoc leave it empty otherwise.
    grep -Eq '^\.TH [^ ]+ 1 "?[0-9]{4}-[0-9]{2}-[0-9]{2}' "$file" || fail "$page.1 has no date"
    mandoc -T ascii -O width=200 "$file" | sed "s/.\x08//g" > "$work/$page.txt"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" "SEE ALSO"; do
        grep -q "^$section\$" "$work/$page.txt" || fail "$page.1 has no $section section"
    done
    echo "$page.1: both checks clean"
done
grep -q 'quorvant-cli(1)' "$work/quorvant.txt" || fail "quorvant(1) does not point to quorvant-cli(1)"
grep -q 'quorvant(1)' "$work/quorvant-cli.txt" || fail "quorvant-cli(1) does not point to quorvant(1)"
for variable in PAPERSIZE LC_PAPER LPDEST; do
    grep -q "$variable" "$work/quorvant-cli.txt" || fail "quorvant-cli(1) does not name $variable"
done
for option in $("$program" --help | grep -oE '(^| )--?[a-z]+' | tr -d ' ' | sort -u); do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/quorvant.txt" || fail "quorvant(1) does not describe $option"
done
echo "PASS: both manual pages install, check clean and cross-refer"
