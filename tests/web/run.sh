#!/usr/bin/env bash
# Builds the page (the core in WebAssembly, emcmake) and runs its browser tests in Debian's
# Chromium. Usage: tests/web/run.sh [WEB_BUILD [DESKTOP_BUILD]]; the desktop build's
# zelmora-calc and window are what the page's outputs, drawing and walk are compared with.
set -euo pipefail
cd "$(dirname "$0")/../.."
web_build=$(realpath -m "${1:-build-web}")
desktop_build=$(realpath -m "${2:-build}")
export NODE_PATH=/usr/share/nodejs
# Emscripten's cache of system libraries: its own folder when the machine's is not writable.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="$web_build/emscripten-cache"
fi
[ -f "$web_build/build.ninja" ] \
    || emcmake cmake -S . -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$web_build"
[ -d tests/web/node_modules/playwright-core ] \
    || (cd tests/web && npm ci --no-audit --no-fund --silent)
ZELMORA_PAGE_DIR="$web_build/page" ZELMORA_WEB_BUILD="$web_build" \
    ZELMORA_DESKTOP_BUILD="$desktop_build" \
    node --test --test-concurrency=1 tests/web/*.test.mjs
