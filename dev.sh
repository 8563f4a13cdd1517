#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing on Debian 12, builds Nimbrel, then starts it or runs every test.
#   ./dev.sh start    build and start Nimbrel
#   ./dev.sh test     build and run all tests (no display needed)
set -euo pipefail
cd "$(dirname "$0")"

# The last line: what the checks of the installed tree and of the Debian package run.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6
          qt6-svg-dev
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fonts-dejavu-core
          desktop-file-utils appstream man-db groff-base dpkg-dev file gzip)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --parallel
}

case "${1:-}" in
start)
    install_missing
    build
    exec ./build/nimbrel
    ;;
test)
    install_missing
    build
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
