#!/usr/bin/env bash
# Installs the build into a staging folder and checks that the menu entry starts the
# program in the folder that holds the table file.
set -euo pipefail
build_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build_dir" >/dev/null

entry=$(find "$stage" -name zelmora.desktop)
[ -n "$entry" ] || { echo "no desktop entry installed"; exit 1; }
path=$(sed -n 's/^Path=//p' "$entry")
exec_line=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")

[ -f "$stage$path/kalbor.klb" ] || { echo "no kalbor.klb in the entry's folder $path"; exit 1; }
[ -x "$stage$exec_line" ] || { echo "the entry's program $exec_line is not installed"; exit 1; }
find "$stage" -path "*/icons/hicolor/*/apps/$icon.png" | grep -q . || { echo "no icon $icon"; exit 1; }
[ -x "$(dirname "$stage$exec_line")/zelmora-calc" ] || { echo "zelmora-calc is not beside zelmora"; exit 1; }
cmp -s "$stage$path/kalbor.klb" "$build_dir/data/kalbor.klb" || { echo "installed table differs"; exit 1; }
echo "install layout ok: $path"
