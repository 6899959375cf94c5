#!/usr/bin/env bash
# Start-up time and peak memory of the program against its own main window built from the
# form alone (all controls and captions, no logic, table or bundled faces), offscreen.
#   bench/measure_startup.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
# Needs a build with benchmarks and tests (the default). The first program is the
# baseline the targets hold the program against; the bare window with one Persian caption,
# and without it, show what any text and any window cost. With OTHER_BUILD_DIR (say, a build
# of an older commit) its program runs too, in turn with this build's, so that both see
# the same machine load. Exits 3 when the program misses a target.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
other=()
if [ -n "${3:-}" ]; then
    other=("$(cd "$3" && pwd)/bench/zelmora_startup_probe")
fi
export QT_QPA_PLATFORM=offscreen
exec "$build/bench/zelmora_startup_driver" "$runs" \
    "$build/bench/zelmora_startup_form" \
    "$build/bench/zelmora_startup_baseline --with-label" \
    "$build/bench/zelmora_startup_baseline" \
    "$build/bench/zelmora_startup_probe" \
    "${other[@]}" \
    "$build/bench/zelmora_startup_probe --window-only"
