#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# scripts/license-headers on a scratch copy of the tracked files, with every
# license and copyright line taken out first: the check names what lacks
# them and fails; --fix adds them in each file's own comments, after a "#!"
# line or an XML declaration, so that the check passes, a second --fix finds
# nothing to do, every fixed file still passes its own validator, and files
# that are not source (pictures, help, parameter files) are left as they were.
# A file that names another license is reported and not changed.
#   license_headers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*"; exit 1; }

git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1 || { echo "SKIP: $source_dir is not a git checkout"; exit 77; }
for tool in python3 desktop-file-validate appstreamcli mandoc groff; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-license-XXXXXX")
trap 'rm -rf "$work"' EXIT
copy=$work/tree
original=$work/original
mkdir "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
git -C "$copy" init -q
comment='^\(//\|#\|\.\\"\|<!--\) *'
(cd "$copy" && find . -path ./.git -prune -o -type f -print0 | xargs -0 sed -i \
    -e "1,12{\%${comment}SPDX-License-Identifier:%d" -e "\%${comment}Copyright (C) [0-9].* The Quorvant developers%d}")
git -C "$copy" add -A
cp -a "$copy" "$original"

code=0
"$copy/scripts/license-headers" > "$work/check.out" 2> "$work/check.err" || code=$?
[ "$code" -eq 1 ] || fail "the check of a tree without headers ended with $code"
for named in src/app/main.cpp CMakeLists.txt scripts/install-deps resources/org.quorvant.Quorvant.desktop; do
    grep -q "^$named: no SPDX-License-Identifier line$" "$work/check.err" || fail "the check does not name $named"
done
cmp -s <(cd "$copy" && git diff) /dev/null || fail "the check changed files"

"$copy/scripts/license-headers" --fix > "$work/fix.out" 2> "$work/fix.err" || fail "--fix failed: $(cat "$work/fix.err")"
"$copy/scripts/license-headers" || fail "the check fails after --fix"
(cd "$copy" && find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 md5sum) > "$work/fixed.sums"
"$copy/scripts/license-headers" --fix > "$work/again.out"
[ ! -s "$work/again.out" ] || fail "a second --fix changed: $(cat "$work/again.out")"
(cd "$copy" && md5sum --quiet -c "$work/fixed.sums") || fail "a second --fix changed files"

# The lines where they belong, in each kind of file.
expect_head() { # FILE LINE...
    local file=$1 n=0 line
    shift
    for line in "$@"; do
        n=$((n + 1))
        [ "$(sed -n "${n}p" "$copy/$file")" = "$line" ] || fail "$file line $n is '$(sed -n "${n}p" "$copy/$file")', not '$line'"
    done
}
year='[0-9]\{4\}'
expect_head src/app/main.cpp '// SPDX-License-Identifier: GPL-3.0-or-later'
grep -q "^// Copyright (C) $year The Quorvant developers\$" <(sed -n 2p "$copy/src/app/main.cpp") || fail "main.cpp has no copyright line"
expect_head scripts/install-deps '#!/usr/bin/env bash' '# SPDX-License-Identifier: GPL-3.0-or-later'
expect_head scripts/license-headers '#!/usr/bin/env python3' '# SPDX-License-Identifier: GPL-3.0-or-later'
expect_head src/cli/quorvant-cli.1.in '.\" SPDX-License-Identifier: GPL-3.0-or-later'
expect_head resources/org.quorvant.Quorvant.metainfo.xml.in '<?xml version="1.0" encoding="UTF-8"?>' \
    '<!-- SPDX-License-Identifier: CC0-1.0 -->'

# Every fixed file still is what it was to its own tools.
while IFS= read -r -d '' file; do
    # A template (.in) is checked as CMake makes it.
    checked=$copy/$file
    if [[ $file == *.in ]]; then
        checked=$work/${file//\//_}
        checked=${checked%.in}
        sed 's/@PROJECT_NAME@/Quorvant/g; s/@PROJECT_VERSION@/1.0/g' "$copy/$file" > "$checked"
    fi
    case "${file%.in}" in
        *.desktop) desktop-file-validate "$checked" || fail "$file no longer validates" ;;
        *.metainfo.xml) appstreamcli validate --no-net "$checked" > /dev/null || fail "$file no longer validates" ;;
        *.xml) python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$checked" || fail "$file is no longer XML" ;;
        *.[1-9])
            [ -z "$(mandoc -T lint "$checked" 2>&1)" ] || fail "$file: mandoc warns"
            [ -z "$(groff -ww -man -z "$checked" 2>&1)" ] || fail "$file: groff warns" ;;
        *.py) python3 -m py_compile "$copy/$file" || fail "$file no longer compiles" ;;
        *.sh | *.bash-completion) bash -n "$copy/$file" || fail "$file is no longer valid bash" ;;
    esac
    if [ "$(head -c 2 "$original/$file")" = '#!' ]; then
        [ "$(head -n 1 "$copy/$file")" = "$(head -n 1 "$original/$file")" ] || fail "$file lost its #! line"
        bash -n "$copy/$file" 2> /dev/null || python3 -m py_compile "$copy/$file" || fail "$file no longer parses"
    fi
done < <(cd "$copy" && git diff -z --name-only)
[ -n "$(cd "$copy" && git diff --name-only -- '*.cpp')" ] || fail "--fix changed no C++ file"
if command -v clang-format-14 > /dev/null; then
    (cd "$copy" && git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror) ||
        fail "the fixed C++ files are no longer formatted"
fi
changed_other=$(cd "$copy" && git diff --name-only -- '*.svg' '*.html' '*.qrv' '*.md' '*.conf' '*.tsv' LICENSE)
[ -z "$changed_other" ] || fail "--fix changed files that are not source: $changed_other"

# Another license is reported, never overwritten.
printf '// SPDX-License-Identifier: MIT\n// Copyright (C) 2026 The Quorvant developers\nint x;\n' > "$copy/src/borrowed.cpp"
git -C "$copy" add src/borrowed.cpp
code=0
"$copy/scripts/license-headers" --fix > /dev/null 2> "$work/other.err" || code=$?
[ "$code" -eq 1 ] || fail "a file under MIT passed the check"
grep -q '^src/borrowed.cpp: SPDX-License-Identifier is MIT, not GPL-3.0-or-later$' "$work/other.err" ||
    fail "the MIT file is not named: $(cat "$work/other.err")"
[ "$(head -n 1 "$copy/src/borrowed.cpp")" = '// SPDX-License-Identifier: MIT' ] || fail "--fix rewrote the MIT line"
echo "PASS: $(wc -l < "$work/fix.out") files fixed, each still valid"
