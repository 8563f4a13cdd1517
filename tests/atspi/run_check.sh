#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts Nimbrel as a user of a screen reader meets it: a display of its own with a window manager
# and a notification area, a D-Bus session and its accessibility bus. Then walks the program over
# AT-SPI (check_nimbrel.py) and ends everything it started.
#   run_check.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session openbox trayer xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (dev.sh installs it)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/config/Nimbrel" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Options]\nMinimizeTray=1\n' >"$work/config/Nimbrel/Nimbrel.ini"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NIMBREL="$program" CHECK="$here/check_nimbrel.py" SAID="$work/said"
export PRESS="$here/../app/press_menu_item.py"

dbus-run-session -- bash -c '
    set -u
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
    openbox >/dev/null 2>&1 & wm=$!
    trayer --edge top --align right --widthtype pixel --width 60 --heighttype pixel \
        --height 24 >/dev/null 2>&1 & tray=$!
    "$NIMBREL" >/dev/null 2>"$SAID" & app=$!
    /usr/bin/python3 "$CHECK"; status=$?
    # Ended as a user ends it, the program must end well: the sanitizer build checks it then.
    if /usr/bin/python3 "$PRESS" Nimbrel Exit; then
        for _ in $(seq 300); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
        kill $app 2>/dev/null
        wait $app; ended=$?
        [ $ended -eq 0 ] || { echo "FAIL File > Exit: status $ended; it said:"; cat "$SAID"; status=1; }
    else
        echo "FAIL File > Exit could not be pressed"
        status=1
    fi
    kill $app $tray $wm $bus 2>/dev/null
    wait 2>/dev/null
    exit $status
' 2> >(grep -v "Failed to set fd limit" >&2)
