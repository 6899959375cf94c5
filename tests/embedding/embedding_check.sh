#!/usr/bin/env bash
# Configures and builds tests/embedding against this source tree, then starts the window
# next to the table file that the embedded build generated.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source_dir/tests/embedding" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZELMORA_SOURCE_DIR="$source_dir" > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build "$work" > "$work/build.log" || { tail -40 "$work/build.log"; exit 1; }
cd "$work/zelmora/data"
QT_QPA_PLATFORM=offscreen "$work/embedding_check"
echo "embedding ok"
