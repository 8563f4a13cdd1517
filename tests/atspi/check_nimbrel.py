# SPDX-License-Identifier: MIT
"""Walks the running Nimbrel as a screen reader does, over AT-SPI, and checks what the offscreen
tests cannot show: actions reach the program, names and states are read, and the tray icon and
the windows of its menu work while a dialog is open. Exits 0 when every check holds."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
SOUNDING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounding", "data",
                        "OUN_1999050400.html")
# The objects that turned showing, as a screen reader hears them: (role, name).
shown = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(find, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object can vanish while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    if node is None or depth > 25:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(node, role=None, name=None, description=None, showing=False):
    for found in walk(node):
        try:
            if role is not None and found.getRoleName() != role:
                continue
            if name is not None and found.name != name:
                continue
            if description is not None and found.description != description:
                continue
            if showing and not found.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return found
        except Exception:
            continue
    return None


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    check(action in names, f"{node.getRoleName()} '{node.name}' offers {action} ({names})")
    if action in names:
        actions.doAction(names.index(action))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Nimbrel":
            return app
    return None


def top_window(app, role, name):
    return wait_for(lambda: next((w for w in app if w.getRoleName() == role and w.name == name
                                  and w.getState().contains(pyatspi.STATE_SHOWING)), None))


def label_text(window, description):
    label = find(window, role="label", description=description)
    return label.name if label else None


def open_page(main, caption):
    act(find(main, role="page tab", name=caption), "press")


def check_options(main):
    open_page(main, "Wind Chill")
    act(wait_for(lambda: find(main, role="radio button", name="°C - km/h", showing=True)),
        "toggle")
    check(wait_for(lambda: label_text(main, "Wind speed unit") == "km/h"),
          "Wind Chill takes the unit an assistive tool chose")
    open_page(main, "Moisture")
    act(wait_for(lambda: find(main, role="radio button", name="°C/Millibars", showing=True)),
        "toggle")
    check(wait_for(lambda: label_text(main, "Station pressure unit") == "millibars"),
          "Moisture takes the unit an assistive tool chose")


def check_unit_list(main):
    open_page(main, "Conversions")
    # On this desktop a drop-down list is read by its current item.
    units = wait_for(lambda: find(main, role="combo box", showing=True))
    check(units is not None and units.name == "Fahrenheit", "the unit list starts on Fahrenheit")
    act(find(units, role="list item", name="Knots"), "toggle")
    check(wait_for(lambda: units.name == "Knots"),
          "the unit list takes the item an assistive tool picked")
    box = find(main, name="Value to convert")
    box.queryEditableText().setTextContents("10")
    act(find(main, role="push button", name="Convert"), "press")
    check(wait_for(lambda: label_text(main, "Conversion result 1") ==
                   "10 Knots converts to 11.5 mph."),
          "Convert uses the unit picked over AT-SPI")


def click_menu(main, name):
    act(find(main, role="menu item", name=name), "press")


# A menu item that opens a modal dialog answers only once the dialog closes: such items are
# chosen with the keyboard, as a user does. A loaded machine may open the menu after the next key
# has gone elsewhere: then the menu is closed and the keys tried again.
def open_with_keys(app, role, name, *keys):
    for _ in range(5):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Nimbrel$",
                        "windowactivate", "--sync"], check=False)
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)
            time.sleep(0.5)
        window = wait_for(lambda: next((w for w in app if w.getRoleName() == role
                                        and w.name == name
                                        and w.getState().contains(pyatspi.STATE_SHOWING)),
                                       None), timeout=20)
        if window:
            return window
        for _ in range(2):
            subprocess.run(["xdotool", "key", "Escape"], check=False)
    return None


# The notification area shows the icon in a small window of the program's, embedded in it and
# read by its title.
def tray_icon_centre():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Nimbrel$"],
                           capture_output=True, text=True).stdout.split()
    for window in found:
        shape = dict(line.split("=", 1) for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window],
            capture_output=True, text=True).stdout.split())
        if int(shape["WIDTH"]) <= 48 and int(shape["HEIGHT"]) <= 48:
            return int(shape["X"]) + int(shape["WIDTH"]) // 2, int(shape["Y"]) + int(
                shape["HEIGHT"]) // 2
    return None


def minimise(title):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    "windowminimize"], check=False)


def check_tray_with_dialog(app, main):
    options = open_with_keys(app, "dialog", "Nimbrel Options", "alt+f", "o")
    check(options is not None, "File > Options opens")
    row = find(options, role="page tab list", name="Option pages")
    check(row is not None, "the Options tab row is named like the page strip")
    tabs = [row.getChildAtIndex(i) for i in range(row.childCount)] if row else []
    check([t.name for t in tabs] == ["Window Settings", "File Settings", "Floating Tools"]
          and [t.getState().contains(pyatspi.STATE_SELECTED) for t in tabs]
          == [True, False, False],
          "the tab showing its page is selected, the others are not")

    minimise("Nimbrel")
    check(wait_for(lambda: not main.getState().contains(pyatspi.STATE_SHOWING)),
          "minimising with the dialog open hides the main window in the tray")
    icon = wait_for(tray_icon_centre)
    check(icon is not None, "the icon in the notification area is named Nimbrel")
    if icon is not None:
        subprocess.run(["xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "1"],
                       check=False)
        check(wait_for(lambda: main.getState().contains(pyatspi.STATE_SHOWING)),
              "a click on the tray icon brings the main window back")
        check(wait_for(lambda: options.getState().contains(pyatspi.STATE_SHOWING)),
              "and the open dialog with it")
    act(find(options, role="push button", name="Cancel"), "press")


def check_bulletin_lines(app, main):
    click_menu(main, "NGM MOS")
    window = top_window(app, "frame", "NGM MOS Decoding Reference")
    check(window is not None, "the NGM MOS window opens")
    line = wait_for(lambda: find(window, role="label", name="FOUS14 KWNO 021200"))
    check(line is not None and wait_for(lambda: line.getState().contains(pyatspi.STATE_FOCUSED)),
          "the first bulletin line has the keyboard focus")
    check(line is not None and line.description == "Bulletin Header",
          "the focused line is read with its explanation")


def hear_showing(event):
    try:
        if event.detail1:
            shown.append((event.source.getRoleName(), event.source.name))
    except Exception:  # the object can vanish before it is read
        pass


def heard(role, name):
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    return (role, name) in shown


def press_keys(title, *keys):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    "windowactivate", "--sync"], check=False)
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)


def decoder_rows(tree):
    cells = [tree.getChildAtIndex(i) for i in range(tree.childCount)]
    cells = [c for c in cells if c is not None and c.getRoleName() != "table column header"]
    return [(cells[i].name, cells[i + 1].name) for i in range(0, len(cells) - 1, 2)]


def check_decoder(app, main):
    title = "Decode Observation or Forecast"
    click_menu(main, "Decode Observation or Forecast...")
    window = top_window(app, "frame", title)
    check(window is not None, "the decoder opens")
    box = find(window, role="text", name="Reports")
    box.queryEditableText().setTextContents("KOKC 041152Z 18012KT 10SM FEW250 12/04 A2992")
    act(find(window, role="push button", name="Decode"), "press")
    status = "1 report(s) decoded; 0 group(s) not understood."
    check(wait_for(lambda: heard("notification", status)),
          "the decoder's status line is announced when the decode ends")
    tree = find(window, role="tree", name="Decoded groups")
    rows = wait_for(lambda: decoder_rows(tree) if len(decoder_rows(tree)) > 10 else None) or []
    first = [name for name, _ in rows]
    check("KOKC, station KOKC, WILL ROGERS WORLD AIRPORT" in first,
          "a decoded group is read with its meaning, the station with its name")
    check(all(name.endswith(", " + meaning) and len(name) > len(meaning) + 2
              for name, meaning in rows),
          "every row is read with what it is, then its meaning")
    check(any(name.startswith("relative humidity, relative humidity 58 %") for name in first)
          and "flight category, flight category VFR (FAA bounds of ceiling and visibility)"
          in first,
          "each line of what follows names what it gives")
    press_keys(title, "Escape")
    check(wait_for(lambda: top_window_gone(app, title), timeout=20),
          "Esc closes the decoder")
    click_menu(main, "Decode Observation or Forecast...")
    check(top_window(app, "frame", title) is not None, "the decoder opens again")
    press_keys(title, "ctrl+w")
    check(wait_for(lambda: top_window_gone(app, title), timeout=20),
          "Ctrl+W closes the decoder")


def top_window_gone(app, name):
    return not any(w.name == name and w.getState().contains(pyatspi.STATE_SHOWING) for w in app)


def check_about(app, main):
    about = open_with_keys(app, "dialog", "About Nimbrel", "alt+h", "a")
    check(about is not None and about.description.startswith("Nimbrel version "),
          "the About window names the program and its version")


def table_rows(table):
    """The row headers of a table and the text of each row's cells, as a screen reader reads
    them."""
    cells = table.queryTable()
    rows = {}
    for row in range(cells.nRows):
        header = cells.getRowHeader(row)
        rows[header.name if header else None] = [cells.getAccessibleAt(row, column).name
                                                 for column in range(cells.nColumns)]
    return rows


def labels_for(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def check_named_table(window, name, caption, first_rows):
    table = find(window, role="table", name=name)
    check(table is not None, f"the sounding window has a table '{name}'")
    if table is None:
        return {}
    rows = table_rows(table)
    check(list(rows)[:len(first_rows)] == first_rows,
          f"the rows of '{name}' are headed by their names ({list(rows)[:3]} ...)")
    # Qt's tables offer no caption of their own: the caption shown above the table labels it,
    # and the table's description says it.
    label = find(window, role="label", name=caption)
    check(table.description == caption and label is not None and labels_for(label) == [name],
          f"'{name}' has its caption '{caption}' ({table.description!r})")
    return rows


def open_sounding(app, window, path):
    for _ in range(3):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Analyse Sounding$",
                        "windowactivate", "--sync"], check=False)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+o"], check=False)
        dialog = wait_for(lambda: next((w for w in app if w.getRoleName() == "dialog"
                                        and w.name == "Open Sounding"
                                        and w.getState().contains(pyatspi.STATE_SHOWING)),
                                       None), timeout=20)
        if dialog:
            subprocess.run(["xdotool", "type", "--delay", "10", path], check=False)
            subprocess.run(["xdotool", "key", "Return"], check=False)
            return wait_for(lambda: label_text(window, "The sounding shown")
                            .startswith("OUN, 1999-05-04"))
    return False


def check_sounding_window(app, main):
    click_menu(main, "Analyse Sounding...")
    window = top_window(app, "frame", "Analyse Sounding")
    check(window is not None, "the sounding window opens")
    if window is None:
        return
    pane = find(window, role="split pane")
    showing = [child for child in pane if child.getState().contains(pyatspi.STATE_SHOWING)]
    check(pane.name != "" and all(child.name for child in showing),
          f"the split pane and all it shows are named ({[c.name for c in showing]})")
    check(open_sounding(app, window, SOUNDING), "a sounding opens from the file dialog")
    indices = check_named_table(window, "Indices", "Stability indices of the chosen parcel",
                                ["Showalter index", "Lifted index"])
    check(indices.get("CAPE") == ["2256.77", "J/kg", "Moderately Unstable"],
          f"the CAPE row reads its value, unit and band ({indices.get('CAPE')})")
    check(len(indices) == 20 and all(name and not name.isdigit() for name in indices),
          "every index is read with its name")
    parcels = check_named_table(
        window, "Parcels",
        "Parcels lifted with the virtual-temperature correction; heights above ground",
        ["Surface-based", "Mixed-layer (lowest 100 hPa)", "Most-unstable (lowest 300 hPa)"])
    check(parcels.get("Surface-based", [None])[0] == "2779",
          f"the surface-based parcel's CAPE is read ({parcels.get('Surface-based')})")
    severe = check_named_table(window, "Severe-weather parameters",
                               "Wind, composite and column parameters",
                               ["Most-unstable parcel's level", "0–1 km bulk shear"])
    check(severe.get("0–1 km storm-relative helicity") == ["213", "m²/s²"],
          f"the helicity is read with its unit ({severe.get('0–1 km storm-relative helicity')})")
    levels = find(window, role="table", name="Levels")
    level_rows = table_rows(levels) if levels else {}
    check(level_rows.get("959.0 hPa") == ["345", "22.2", "19.0", "160", "18"],
          f"the levels are read by their pressures ({level_rows.get('959.0 hPa')})")
    check_diagrams(window)
    act(find(window, role="push button", name="Close"), "press")
    check(wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING)),
          "the sounding window closes")


def check_diagrams(window):
    skew_t = find(window, role="image", name="Skew-T log-p diagram")
    hodograph = find(window, role="image", name="Hodograph")
    for image, begins in ((skew_t, "Temperature and dewpoint from 959 to 251 hPa. The path of "
                                   "the parcel lifted, Mixed layer (lowest 500 m): CAPE 2257"),
                          (hodograph, "Winds from the ground to 9.7 km: 160° 18 kt at the "
                                      "ground")):
        check(image is not None and image.getState().contains(pyatspi.STATE_FOCUSABLE)
              and image.description.startswith(begins),
              f"a focusable image described: {image.description[:90] if image else None!r}")
    if skew_t is None:
        return
    skew_t.queryComponent().grabFocus()
    check(wait_for(lambda: skew_t.getState().contains(pyatspi.STATE_FOCUSED)),
          "the skew-T takes the focus")
    subprocess.run(["xdotool", "key", "Home", "Up"], check=False)
    check(wait_for(lambda: label_text(window, "The level marked on the skew-T diagram") ==
                   "931 hPa, 610 m (265 m above ground), 20.2 °C, dewpoint 17.5 °C, "
                   "wind 165° 40 kt"),
          "the keys read out a level of the skew-T "
          f"({label_text(window, 'The level marked on the skew-T diagram')!r})")


def check_taf_timeline(app, main):
    click_menu(main, "Decode Observation or Forecast...")
    window = top_window(app, "frame", "Decode Observation or Forecast")
    check(window is not None, "the decoder window opens")
    if window is None:
        return
    box = wait_for(lambda: find(window, name="Reports"))
    box.queryEditableText().setTextContents(
        "TAF KORD 151720Z 1518/1624 24012G20KT P6SM SCT040 BKN100 TEMPO 1520/1524 4SM -SHRA "
        "BKN025 FM160200 27008KT 5SM BR OVC008 PROB30 1604/1608 1SM -DZ OVC004")
    act(find(window, role="push button", name="Decode"), "press")
    timeline = wait_for(lambda: find(window, role="table", name="TAF timeline", showing=True))
    check(timeline is not None, "a TAF's timeline is read as a table")
    if timeline is None:
        return
    table = timeline.queryTable()
    headers = [table.getColumnDescription(i) for i in range(table.nColumns)]
    check(headers == ["Period", "From", "To", "Category", "Conditions"],
          f"the timeline's columns are named ({headers})")
    rows = [[table.getAccessibleAt(row, column).name for column in range(4)]
            for row in range(table.nRows)]
    check(rows == [["Base forecast", "15/18:00Z", "16/02:00Z", "VFR"],
                   ["TEMPO", "15/20:00Z", "16/00:00Z", "MVFR"],
                   ["FM", "16/02:00Z", "17/00:00Z", "IFR"],
                   ["PROB30", "16/04:00Z", "16/08:00Z", "LIFR"]],
          f"each row reads a period, its times and its category ({rows})")
    check(table.getSelectedRows() == [0], "the row of the period at the cursor is selected")
    act(find(window, role="push button", name="Close"), "press")


def main():
    app = wait_for(application)
    if app is None:
        print("FAIL Nimbrel never appeared on the accessibility bus")
        return 1
    main_window = top_window(app, "frame", "Nimbrel")
    pyatspi.Registry.registerEventListener(hear_showing, "object:state-changed:showing")
    check_options(main_window)
    check_unit_list(main_window)
    check_bulletin_lines(app, main_window)
    check_decoder(app, main_window)
    check_tray_with_dialog(app, main_window)
    check_about(app, main_window)
    check_sounding_window(app, main_window)
    check_taf_timeline(app, main_window)
    print(f"{len(failures)} failed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
