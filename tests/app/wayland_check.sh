#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Nimbrel on a Wayland desktop: headless weston with Qt's Wayland platform on the machine, and an
# XWayland display beside it, as a GNOME or KDE session has.
#   - With an X display named, the program runs on X11, and says nothing of platforms.
#   - With the X display gone (a stale DISPLAY), it runs on Wayland, and says nothing either.
#   - Natively on Wayland, its window places are the desktop's: File > Exit, pressed through
#     AT-SPI, leaves the stored places as they were, byte for byte.
#   - One copy runs per session: a start through XWayland finds the one on Wayland.
# Usage: wayland_check.sh PROGRAM
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in weston Xwayland dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: ./dev.sh installs it" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "python3-pyatspi is missing: ./dev.sh installs it" >&2; exit 1; }

# AT-SPI goes through a session bus: one of the check's own.
if [ -z "${NIMBREL_CHECK_BUS:-}" ]; then
    NIMBREL_CHECK_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

scratch=$(mktemp -d)
chmod 700 "$scratch"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_ID XDG_ACTIVATION_TOKEN
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config TMPDIR=$scratch
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
export NIMBREL_TRACE_STARTUP=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
failures=0
fail() {
    echo "wayland check: $*"
    ((failures++))
}
# Waits up to ten seconds for a condition.
await() {
    for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
    return 1
}

wayland=wayland-nimbrel
weston --backend=headless-backend.so --socket="$wayland" --idle-time=0 >"$scratch/weston.log" 2>&1 &
pids+=($!)
await '[ -S "$XDG_RUNTIME_DIR/$wayland" ]' || { cat "$scratch/weston.log"; exit 1; }

# XWayland on a display number of its own, and one with no server behind it.
x11=
for n in $(seq 300 349); do
    [ -e "/tmp/.X$n-lock" ] && continue
    WAYLAND_DISPLAY=$wayland Xwayland ":$n" -nolisten tcp >"$scratch/xwayland.log" 2>&1 &
    xwayland=$!
    if await '[ -S /tmp/.X11-unix/X$n ] || ! kill -0 $xwayland 2>/dev/null' &&
        kill -0 "$xwayland" 2>/dev/null; then
        pids+=("$xwayland")
        x11=:$n
        break
    fi
done
[ -n "$x11" ] || { echo "no XWayland display could be started"; cat "$scratch/xwayland.log"; exit 1; }
stale=
for n in $(seq 349 -1 300); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { stale=:$n; break; }
done

# Starts the program with the environment given, waits until its main window is made, and keeps
# what it says on standard error in $scratch/said.
start() {
    : >"$scratch/said"
    env "$@" "$program" 2>"$scratch/said" &
    running=$!
    await 'grep -q "^platform " "$scratch/said"' || fail "$*: no main window; it said: $(cat "$scratch/said")"
}
stop() {
    kill "$running" 2>/dev/null
    wait "$running" 2>/dev/null
}
# The platform named and nothing else said but the trace.
expect_quiet_start_on() {
    local platform=$1
    shift
    start "$@"
    grep -qx "platform $platform" "$scratch/said" ||
        fail "$*: $(grep '^platform' "$scratch/said"), expected platform $platform"
    local other
    other=$(grep -v -e '^timer2 ' -e '^platform ' "$scratch/said")
    [ -z "$other" ] || fail "$*: said \"$other\""
    stop
}

expect_quiet_start_on xcb DISPLAY="$x11" WAYLAND_DISPLAY="$wayland"
expect_quiet_start_on wayland DISPLAY="$stale" WAYLAND_DISPLAY="$wayland"
expect_quiet_start_on wayland WAYLAND_DISPLAY="$wayland"

settings=$XDG_CONFIG_HOME/Nimbrel/Nimbrel.ini
mkdir -p "$(dirname "$settings")"
printf '[Options]\nnimbreltop=1234\nnimbrelleft=2345\nAlwaysUTC=1\nutctop=345\nutcleft=456\n' \
    >"$settings"
cp "$settings" "$scratch/stored"
start QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland" DISPLAY="$x11" XDG_SESSION_ID=7
first=$running
env DISPLAY="$x11" WAYLAND_DISPLAY="$wayland" XDG_SESSION_ID=7 timeout 20 "$program" 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "a start through XWayland in the same session: status $status"
kill -0 "$first" 2>/dev/null || fail "the copy on Wayland ended when another started"
/usr/bin/python3 "$here/press_menu_item.py" Nimbrel Exit || fail "File > Exit could not be pressed"
await '! kill -0 $first 2>/dev/null' || fail "File > Exit did not end the program"
wait "$first" 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "File > Exit: status $status; it said: $(cat "$scratch/said")"
cmp -s "$settings" "$scratch/stored" ||
    fail "the stored places changed on Wayland: $(tr '\n' ' ' <"$settings")"

[ "$failures" -eq 0 ] && echo "wayland check: all passed"
exit $((failures > 0))
