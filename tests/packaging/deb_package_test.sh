#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The packages CPack builds, checked as a distribution and a user meet them.
# The .deb: its name and control fields (computed library dependencies,
# cups-client, qt6-translations-l10n, qt6-wayland), unpacked with dpkg -x into a scratch root: every
# file where Debian wants it, the programs and quorvant-cli's drawing part
# stripped and without RUNPATH and running from there (print in the drawing
# part, the computing commands without Qt), the manual pages and the changelog compressed, and
# lintian reporting nothing beyond the tags packaging/NOTES.md explains. In
# that root, after update-mime-database and update-desktop-database, a .qrv
# file is the program's type and the installed entry opens it; on a private
# X server, xdg-open on a .qrv starts the unpacked program with the file,
# its window's class being the entry's StartupWMClass. The tarball: unpacked
# elsewhere, its programs run and nothing in it names the build.
#   deb_package_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1
build_dir=$2
version=$3
app_id=org.quorvant.Quorvant
fail() { echo "FAIL: $*"; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps file readelf gzip lintian update-mime-database \
    update-desktop-database xdg-mime gio; do
    command -v "$tool" > /dev/null ||
        { echo "SKIP: $tool is missing (dpkg-dev, file, binutils, lintian, shared-mime-info, desktop-file-utils, xdg-utils)"; exit 77; }
done

# On a private X server where there is one; its session's folder is $work.
if command -v Xvfb > /dev/null && command -v xdotool > /dev/null && command -v xprop > /dev/null; then
    source "$source_dir/tests/shell/x11_session.sh"
    start_x11_session
    on_x11=yes
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-package-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    on_x11=no
fi

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/packages" > "$work/cpack-deb.log" 2>&1 ||
    { cat "$work/cpack-deb.log"; fail "cpack -G DEB failed"; }
arch=$(dpkg --print-architecture)
deb=$work/packages/quorvant_${version}-1_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/packages")"
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvant ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version is $(field Version)"
depends=$(field Depends)
depended=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ *(.*//')
for needed in cups-client qt6-translations-l10n libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    grep -qxF "$needed" <<< "$depended" || fail "Depends lacks $needed: $depends"
done
# The one running program meets its later starts on a socket of its own.
! grep -qxF libqt6network6 <<< "$depended" || fail "Depends lists libqt6network6: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"
[ -n "$(field Section)" ] || fail "no Section"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description: $(field Description)"

root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr
for file in bin/quorvant bin/quorvant-cli "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" "share/mime/packages/$app_id.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png" \
    share/bash-completion/completions/quorvant-cli share/doc/quorvant/copyright \
    share/doc/quorvant/changelog.Debian.gz share/man/man1/quorvant.1.gz share/man/man1/quorvant-cli.1.gz; do
    [ -f "$usr/$file" ] || fail "the package has no /usr/$file"
done
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the package has files outside /usr"
[ -z "$(find "$usr/share/man" -name '*.[1-9]')" ] || fail "an uncompressed manual page"

# The pages are the installed ones, compressed without a time stamp.
cmake --install "$build_dir" --prefix "$work/installed" > "$work/install.log"
for page in quorvant quorvant-cli; do
    packed=$usr/share/man/man1/$page.1.gz
    gzip -t "$packed" || fail "$page.1.gz is not gzip"
    cmp -s <(gzip -dc "$packed") "$work/installed/share/man/man1/$page.1" || fail "$page.1.gz is not the installed page"
    [ "$(od -An -tu4 -j4 -N4 "$packed" | tr -d ' ')" = 0 ] || fail "$page.1.gz carries a time stamp"
done
# The changelog's newest entry is this package's version.
top=$(gzip -dc "$usr/share/doc/quorvant/changelog.Debian.gz" | head -n 1)
[[ "$top" == "quorvant ($version-1) "* ]] || fail "the changelog begins '$top', not version $version-1"

[ -f "$usr/libexec/quorvant/quorvant-cli-drawing" ] || fail "the package has no /usr/libexec/quorvant/quorvant-cli-drawing"
for binary in "$usr/bin/quorvant" "$usr/bin/quorvant-cli" "$usr/libexec/quorvant/quorvant-cli-drawing"; do
    program=$(basename "$binary")
    file -b "$binary" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$binary")"
    ! readelf -d "$binary" | grep -Eq 'R(UN)?PATH' || fail "$program has $(readelf -d "$binary" | grep -E 'R(UN)?PATH')"
    ! readelf -S "$binary" | grep -Eq '\.(debug_info|comment)' || fail "$program keeps debugging sections or .comment"
done
"$usr/bin/quorvant" --version | grep -qx "Quorvant $version" || fail "the unpacked quorvant does not run"
"$usr/bin/quorvant-cli" summary --years 15 --json | grep -q '"payment":' || fail "the unpacked quorvant-cli does not run"
# print runs in the unpacked drawing part, which alone loads Qt.
LD_DEBUG=files "$usr/bin/quorvant-cli" print --years 15 "$work/unpacked.pdf" 2> "$work/print.log" &&
    [ "$(head -c 5 "$work/unpacked.pdf")" = '%PDF-' ] ||
    fail "the unpacked quorvant-cli does not print: $(grep -v '^ *[0-9]*:' "$work/print.log")"
grep -q "file=libQt6Gui.so.6 .*needed by $usr/libexec/quorvant/quorvant-cli-drawing " "$work/print.log" ||
    fail "the unpacked quorvant-cli did not print in its drawing part"
! LD_DEBUG=files "$usr/bin/quorvant-cli" summary --years 15 2>&1 >/dev/null | grep -q libQt ||
    fail "the unpacked quorvant-cli loads Qt to compute"

# lintian, on the tags NOTES.md lists; what it says goes to the log.
mapfile -t explained < <(sed -n 's/^| `\([a-z0-9-]*\)` |.*/\1/p' "$source_dir/packaging/NOTES.md")
[ "${#explained[@]}" -gt 0 ] || fail "packaging/NOTES.md lists no lintian tag"
code=0
lintian -I -E --pedantic "$deb" > "$work/lintian.log" 2> "$work/lintian.err" || code=$?
cat "$work/lintian.log"
# 1 says an error tag was found, which the loop below names; more is a failure to run.
[ "$code" -le 1 ] || fail "lintian ended with $code: $(cat "$work/lintian.err")"
while read -r tag; do
    printf '%s\n' "${explained[@]}" | grep -qx "$tag" || fail "lintian reports $tag, which packaging/NOTES.md does not explain"
done < <(sed -n 's/^[EWIPX]: [^ ]*: \([a-z0-9-]*\).*/\1/p' "$work/lintian.log" | sort -u)
# The misspellings NOTES.md explains: "ment" in quorvant-cli's machine code,
# and German words of the German help topics in quorvant.
while read -r misspelt; do
    case "$misspelt" in
        "ment meant [usr/bin/quorvant-cli]" | "Programm Program [usr/bin/quorvant]" | \
            "Programms Programs [usr/bin/quorvant]") ;;
        *) fail "lintian finds a misspelling other than those NOTES.md explains: $misspelt" ;;
    esac
done < <(sed -n 's/^[EWIPX]: [^ ]*: spelling-error-in-binary //p' "$work/lintian.log")
echo "lintian: no tag beyond those packaging/NOTES.md explains"

# The desktop of the scratch root: the MIME type by name and by content,
# the installed entry as the program for it, an export as its own type.
export XDG_DATA_DIRS=$usr/share XDG_DATA_HOME=$work/data XDG_CONFIG_DIRS=$work/config-dirs \
    XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$work/config} XDG_CURRENT_DESKTOP=GNOME PATH=$usr/bin:$PATH
update-mime-database "$usr/share/mime"
update-desktop-database "$usr/share/applications"
mkdir -p "$work/files"
printf '[Quorvant]\r\nYears=20\r\n' > "$work/files/house.qrv"
"$usr/bin/quorvant-cli" export "$work/files/house.qrv" "$work/files/house.wkt"
[ "$(xdg-mime query filetype "$work/files/house.qrv")" = application/x-quorvant-loan ] ||
    fail "xdg-mime: house.qrv is $(xdg-mime query filetype "$work/files/house.qrv")"
[ "$(xdg-mime query filetype "$work/files/house.wkt")" = text/x-quorvant-schedule ] ||
    fail "xdg-mime: house.wkt is $(xdg-mime query filetype "$work/files/house.wkt")"
[ "$(xdg-mime query default application/x-quorvant-loan)" = "$app_id.desktop" ] ||
    fail "xdg-mime: the default for .qrv files is '$(xdg-mime query default application/x-quorvant-loan)'"
echo "in the scratch root, $app_id.desktop opens application/x-quorvant-loan"

if [ "$on_x11" = yes ]; then
    # A double-click: xdg-open through the entry, as the desktop does it.
    xdg-open "$work/files/house.qrv" > "$work/xdg-open.log" 2>&1 || fail "xdg-open failed: $(cat "$work/xdg-open.log")"
    window=""
    for _ in $(seq 100); do
        # The caption names the file as it was given: the whole path.
        window=$(xdotool search --name "^Quorvant [0-9.]+ - $work/files/house\\.qrv\$" 2> /dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "xdg-open did not show house.qrv in Quorvant: $(cat "$work/xdg-open.log")"
    pid=$(xdotool getwindowpid "$window")
    [ "$(readlink "/proc/$pid/exe")" = "$usr/bin/quorvant" ] || fail "house.qrv opened in $(readlink "/proc/$pid/exe")"
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\1/p')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app_id.desktop")
    [ "$wm_class" = "$startup_class" ] || fail "the window's class is '$wm_class', the entry's StartupWMClass '$startup_class'"
    echo "xdg-open opened house.qrv in the unpacked program, WM_CLASS $wm_class"
    kill "$pid"
fi

# The tarball, unpacked somewhere else.
cpack --config "$build_dir/CPackConfig.cmake" -G TGZ -B "$work/packages" > "$work/cpack-tgz.log" 2>&1 ||
    { cat "$work/cpack-tgz.log"; fail "cpack -G TGZ failed"; }
tarball=$(find "$work/packages" -maxdepth 1 -name "quorvant-$version-*.tar.gz")
[ -n "$tarball" ] || fail "no tarball in $(ls "$work/packages")"
mkdir "$work/elsewhere"
tar -xzf "$tarball" -C "$work/elsewhere"
tree=$(find "$work/elsewhere" -mindepth 1 -maxdepth 1 -type d)
[ -x "$tree/bin/quorvant-cli" ] && [ -x "$tree/bin/quorvant" ] || fail "the tarball has no bin/quorvant and bin/quorvant-cli"
[ -f "$tree/share/man/man1/quorvant.1" ] && [ -f "$tree/share/applications/$app_id.desktop" ] ||
    fail "the tarball lacks the manual page or the desktop entry"
"$tree/bin/quorvant-cli" summary --years 15 | grep -q '^payment: ' || fail "the tarball's quorvant-cli does not run"
"$tree/bin/quorvant-cli" chart --years 15 - | grep -q '<svg' || fail "the tarball's quorvant-cli does not draw"
"$tree/bin/quorvant" --version | grep -qx "Quorvant $version" || fail "the tarball's quorvant does not run"
for named in "$build_dir" "$source_dir"; do
    ! grep -rqF "$(realpath "$named")" "$tree" || fail "the tarball names $named: $(grep -rlF "$(realpath "$named")" "$tree")"
done
echo "PASS: $(basename "$deb") and $(basename "$tarball")"
