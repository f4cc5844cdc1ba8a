#!/usr/bin/env bash
# The desktop entry and the metainfo file pass their validators, and an
# install to a fresh prefix is what the desktop needs to open a parameter
# file with Quorvant: the MIME database built from that prefix names a .qrv
# file (by its name) and a "[Quorvant]" file (by its content) as
# application/x-quorvant-loan, and the entry as the program for that type.
#   desktop_integration_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
entry=org.quorvant.Quorvant.desktop
type=application/x-quorvant-loan

for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database gio; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (desktop-file-utils, appstream, shared-mime-info, libglib2.0-bin)"; exit 1; }
done

desktop-file-validate "$source_dir/resources/$entry"
appstreamcli validate --no-net "$build_dir/resources/org.quorvant.Quorvant.metainfo.xml"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" > "$work/install.log"
for installed in bin/quorvant bin/quorvant-cli "share/applications/$entry" \
    share/metainfo/org.quorvant.Quorvant.metainfo.xml share/mime/packages/quorvant.xml \
    share/icons/hicolor/scalable/apps/quorvant.svg; do
    [ -e "$prefix/$installed" ] || { echo "FAIL: cmake --install did not install $installed"; exit 1; }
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
echo "PASS: the installed entry opens $type"
