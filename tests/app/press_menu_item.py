#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Presses a menu item of a running program through AT-SPI, as a screen reader would, on any
# display, Wayland's included.
# Usage: press_menu_item.py APPLICATION ITEM [SECONDS]: exits 0 once pressed, 1 when the item was
# not found in time.
import sys
import time

import pyatspi


def find(node, wanted):
    try:
        if node.getRoleName() == "menu item" and node.name == wanted:
            return node
        for index in range(node.childCount):
            found = find(node.getChildAtIndex(index), wanted)
            if found:
                return found
    except Exception:  # a node that went away while it was read
        pass
    return None


def main():
    application, item = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + float(sys.argv[3] if len(sys.argv) > 3 else 30)
    while time.monotonic() < deadline:
        for program in pyatspi.Registry.getDesktop(0):
            if program and program.name == application:
                found = find(program, item)
                if found:
                    found.queryAction().doAction(0)
                    return 0
        time.sleep(0.2)
    print(f"press_menu_item: no item \"{item}\" in {application}", file=sys.stderr)
    return 1


sys.exit(main())
