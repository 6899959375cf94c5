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

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
