#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zelmora next to its profile table.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only what running needs: the program and its table. scripts/test.sh builds the rest.
cmake --build build --target zelmora profile_table
# The program opens kalbor.klb by its bare name in its working directory.
cd build/data
exec ../src/zelmora
