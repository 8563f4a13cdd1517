#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing on Debian 12, builds Nimbrel, then starts it or runs every test.
#   ./dev.sh start    build and start Nimbrel
#   ./dev.sh test     build and run all tests (no display needed), then build them again with
#                     AddressSanitizer and UndefinedBehaviorSanitizer and run them there (build-sanitize)
set -euo pipefail
cd "$(dirname "$0")"

# The last line: what the checks of the installed tree and of the Debian package run.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6
          qt6-svg-dev
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fonts-dejavu-core
          # The AT-SPI walk: a display, a window manager, a notification area, the accessibility bus.
          at-spi2-core python3-pyatspi dbus-daemon xvfb openbox trayer xdotool
          desktop-file-utils appstream man-db groff-base dpkg-dev file gzip)
# The package check builds the Debian package with debhelper.
packages+=(debhelper)
# The translations: lupdate and lrelease.
packages+=(qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools)
# The desktop entry and the metadata in every language: msgfmt.
packages+=(gettext)
# The check of the program on a Wayland desktop: a headless compositor, XWayland, Qt's Wayland
# platform, and AT-SPI over a session bus to press its menus.
packages+=(weston xwayland qt6-wayland dbus)
# The check that every source is laid out as .clang-format asks.
packages+=(clang-format)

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

# A warning in the project's own files fails the builds made here (not a distribution's build).
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIMBREL_WERROR=ON >/dev/null
    cmake --build build --parallel
}

# Any finding of the sanitizers, a leak included, fails its test; ctest lists the tests by running
# them at build time, so the options hold for the build too.
sanitized_tests() {
    export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/support/leaks.supp
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIMBREL_SANITIZE=ON \
        -DNIMBREL_BUILD_BENCHMARKS=OFF -DNIMBREL_WERROR=ON >/dev/null
    cmake --build build-sanitize --parallel
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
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
    sanitized_tests
    ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
