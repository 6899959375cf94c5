#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window, offscreen.
#   bench/measure_startup.sh [BUILD_DIR] [RUNS]
# Needs a build with benchmarks and tests (the default). The first program is the
# baseline; the bare window with one label shows what any text costs. Exits 3 when the
# program misses a target.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
export QT_QPA_PLATFORM=offscreen
exec "$build/bench/zelmora_startup_driver" "$runs" \
    "$build/bench/zelmora_startup_baseline" \
    "$build/bench/zelmora_startup_baseline --with-label" \
    "$build/bench/zelmora_startup_probe" \
    "$build/bench/zelmora_startup_probe --window-only"
