#!/usr/bin/env bash
# Installs what the build and tests need from Debian's packages, only when missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang clang-tidy clang-format libclang-rt-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev
    fonts-dejavu-core
    dpkg-dev lintian help2man man-db jq
    libdxflib-dev python3-ezdxf poppler-utils
)

# --web: also what the page in the browser needs (scripts/setup-web.sh).
if [ "${1:-}" = --web ]; then
    web=(scripts/setup-web.sh)
else
    web=(true)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    cd "$(dirname "$0")/.." && exec "${web[@]}"
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
cd "$(dirname "$0")/.." && exec "${web[@]}"
