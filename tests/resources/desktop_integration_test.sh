#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# The desktop entry and the metainfo file pass their validators, and an
# install to a fresh prefix is what the desktop needs to open a parameter
# file with Quorvant: the entry, the metainfo, the MIME package and the icon
# (an SVG and a PNG of each size) are named after the app id; the MIME
# database built from that prefix names a .qrv file (by its name) and a
# "[Quorvant]" file (by its content) as application/x-quorvant-loan, and the
# entry as the program for that type; an export (.wkt) is a kind of CSV file
# that a spreadsheet opens.
#   desktop_integration_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
app_id=org.quorvant.Quorvant
entry=$app_id.desktop
type=application/x-quorvant-loan
export_type=text/x-quorvant-schedule

for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database gio python3; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (desktop-file-utils, appstream, shared-mime-info, libglib2.0-bin, python3)"; exit 1; }
done

desktop-file-validate "$source_dir/resources/$entry"
# The pedantic validator's only remark is the upper case the reverse-DNS id
# implies. Before AppStream 1.0 (Debian 12 has 0.16) the validator does not
# know the developer element yet, which it reports as an unknown tag.
metainfo=$build_dir/resources/$app_id.metainfo.xml
remarks=$(appstreamcli validate --pedantic --no-net --format yaml "$metainfo" | sed -n 's/^- tag: //p' | sort -u)
expected=cid-contains-uppercase-letter
if [ "$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')" = 0 ]; then
    expected=$(printf '%s\n' cid-contains-uppercase-letter unknown-tag)
    # The whole report first: grep -q ends at its match, and the validator
    # still writing would then fail the pipe.
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" || true)
    grep -q 'unknown-tag developer$' <<< "$report" ||
        { echo "FAIL: the unknown tag is not the developer element"; exit 1; }
fi
[ "$remarks" = "$expected" ] || { echo "FAIL: appstreamcli validate --pedantic says:"; appstreamcli validate --pedantic --no-net "$metainfo"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" > "$work/install.log"
for installed in bin/quorvant bin/quorvant-cli "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" "share/mime/packages/$app_id.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -e "$prefix/$installed" ] || { echo "FAIL: cmake --install did not install $installed"; exit 1; }
done
# The installed programs find Qt where the system's loader looks: a RUNPATH
# would point at folders the install does not fill.
for program in quorvant quorvant-cli; do
    if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH'; then
        echo "FAIL: the installed $program has a library search path"; exit 1
    fi
done
# The entry names the icon by the app id, and the theme has it at every size
# a launcher asks for, each PNG as large as its folder says.
grep -qx "Icon=$app_id" "$prefix/share/applications/$entry" || { echo "FAIL: the entry's icon is not $app_id"; exit 1; }
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || { echo "FAIL: no ${size}x${size} icon"; exit 1; }
    drawn=$(python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$png")
    [ "$drawn" = "${size}x${size}" ] || { echo "FAIL: the ${size}x${size} icon is $drawn"; exit 1; }
done
appstreamcli validate-tree --no-net "$prefix"

mkdir -p "$work/home" "$work/files"
printf '[Quorvant]\r\nYears=20\r\n' > "$work/files/house.qrv"
printf '[Quorvant]\r\nYears=20\r\n' > "$work/files/house-without-extension"
printf 'not a loan\n' > "$work/files/empty.qrv"
export XDG_DATA_DIRS=$prefix/share XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config \
    XDG_CONFIG_DIRS=$work/home/config-dirs PATH=$prefix/bin:$PATH
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
content_type() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in house.qrv house-without-extension empty.qrv; do
    found=$(content_type "$work/files/$file")
    echo "$file: $found"
    [ "$found" = "$type" ] || { echo "FAIL: $file is '$found', not $type"; exit 1; }
done
handlers=$(gio mime "$type")
echo "$handlers"
grep -q "$entry" <<< "$handlers" || { echo "FAIL: no program registered for $type"; exit 1; }

# An export is a CSV file of its own type, so the desktop opens it with the
# spreadsheet that takes CSV files (here one of the user's, as LibreOffice
# Calc's entry lists text/csv), not with a text editor.
"$prefix/bin/quorvant-cli" export "$work/files/house.qrv" "$work/files/house.wkt"
found=$(content_type "$work/files/house.wkt")
echo "house.wkt: $found"
[ "$found" = "$export_type" ] || { echo "FAIL: an export is '$found', not $export_type"; exit 1; }
grep -qx "$export_type text/csv" "$prefix/share/mime/subclasses" || { echo "FAIL: $export_type is no kind of text/csv"; exit 1; }
mkdir -p "$work/home/data/applications"
printf '%s\n' '[Desktop Entry]' Type=Application Name=Spreadsheet 'Exec=true %f' 'MimeType=text/csv;' \
    > "$work/home/data/applications/spreadsheet.desktop"
printf '%s\n' '[Desktop Entry]' Type=Application Name=Editor 'Exec=true %f' 'MimeType=text/plain;' \
    > "$work/home/data/applications/editor.desktop"
update-desktop-database "$work/home/data/applications"
export_handlers=$(gio mime "$export_type")
echo "$export_handlers"
[ "$(sed -n 's/^Default application for .*: //p' <<< "$export_handlers")" = spreadsheet.desktop ] ||
    { echo "FAIL: the spreadsheet does not open an export"; exit 1; }
echo "PASS: the installed entry opens $type, a spreadsheet opens $export_type"
