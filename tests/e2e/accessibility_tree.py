#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in Orvane, read over AT-SPI (gi.repository.Atspi)
# while the program is driven with xdotool keys.
#
#   accessibility_tree.py tour PID DIALOG_DIR DESCRIPTION
#       the alert (already ringing, with DESCRIPTION), then the main window,
#       New Alarm collapsed and with each When choice, the calendar popup,
#       Options with its pages, New Countdown, New Timer and Modify Timer;
#       prints each fault and exits 1 when there is one.
#   accessibility_tree.py find PID SECONDS
#       exits 0 once the program's main window is in the tree.
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

R = Atspi.Role
S = Atspi.StateType
faults = []


def fault(where, text):
    faults.append(f"{where}: {text}")
    print(f"FAULT {where}: {text}", flush=True)


def pump(seconds):
    """Lets the bus deliver for a while."""
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    pump(0.4)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def windows(pid):
    app = application(pid)
    if app is None:
        return []
    out = []
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None:
            out.append(w)
    return out


def wait_window(pid, pattern, seconds=10, roles=None):
    end = time.time() + seconds
    while time.time() < end:
        for w in windows(pid):
            try:
                if re.search(pattern, w.get_name() or "") and (roles is None or w.get_role() in roles) \
                        and w.get_state_set().contains(S.SHOWING):
                    return w
            except GLib.Error:
                pass
        pump(0.2)
    return None


def walk(obj, depth=0):
    if obj is None or depth > 30:
        return
    yield obj
    try:
        n = obj.get_child_count()
    except GLib.Error:
        return
    for i in range(min(n, 500)):
        try:
            child = obj.get_child_at_index(i)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1)


def radio_names(dialog_dir):
    names = set()
    for f in os.listdir(dialog_dir):
        for line in open(os.path.join(dialog_dir, f), encoding="utf-8"):
            m = re.match(r'\s*CONTROL\s+"([^"]+)".*RADIOBUTTON', line)
            if m:
                names.add(re.sub(r"&(.)", r"\1", m.group(1)))
    return names


# Roles that hold others and take the focus only for them.
CONTAINERS = {R.FILLER, R.PANEL, R.SCROLL_PANE, R.VIEWPORT, R.PAGE_TAB_LIST, R.LAYERED_PANE, R.TOOL_BAR,
              R.MENU_BAR, R.STATUS_BAR, R.SPLIT_PANE}


def check_tree(where, root, radios):
    """The faults a reader meets in one window; returns the objects seen."""
    seen = []
    for obj in walk(root):
        try:
            role, name, states = obj.get_role(), obj.get_name() or "", obj.get_state_set()
        except GLib.Error:
            continue
        seen.append(obj)
        label = f"{where} / {obj.get_role_name()} '{name}'"
        if "\t" in name:
            fault(label, "the name holds a tab")
        if role == R.CHECK_BOX and name in radios:
            fault(label, "a radio button reported as a check box")
        if (states.contains(S.FOCUSABLE) and states.contains(S.SHOWING) and states.contains(S.SENSITIVE)
                and role not in CONTAINERS and role != R.TABLE_CELL and not name.strip()):
            fault(label, "a focusable control without a name")
    return seen


def check_window(where, pid, pattern, radios, seconds=10):
    w = wait_window(pid, pattern, seconds)
    if w is None:
        fault(where, f"no window named /{pattern}/ in the tree")
        return None, []
    pump(0.3)
    return w, check_tree(where, w, radios)


def by_role(objs, role):
    return [o for o in objs if o.get_role() == role]


def named(objs, name):
    return [o for o in objs if (o.get_name() or "") == name]


class Events:
    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:state-changed:focused", "focus:", "object:selection-changed",
                     "object:property-change:accessible-name", "object:active-descendant-changed"):
            self.listener.register(kind)

    def on_event(self, event):
        try:
            if event.source.get_process_id() == self.pid:
                self.seen.append((event.type, event.source.get_name() or "", event.source.get_role()))
        except GLib.Error:
            pass

    def after(self, keys, seconds=2.0):
        self.seen = []
        subprocess.run(["xdotool", "key", *keys], check=True)
        end = time.time() + seconds
        while time.time() < end and not self.seen:
            pump(0.05)
        pump(0.2)
        return list(self.seen)


def check_alert(pid, description, radios):
    alert = wait_window(pid, r"^Alarm$", 20)
    if alert is None:
        fault("alert", "no alert in the tree")
        return
    objs = check_tree("alert", alert, radios)
    if alert.get_role() != R.ALERT:
        fault("alert", f"reported as {alert.get_role_name()}, not as an alert")
    due = [o.get_name() for o in by_role(objs, R.LABEL) if re.search(r"\d", o.get_name() or "")]
    said = (alert.get_name() or "") + "\n" + (alert.get_description() or "")
    if not due:
        fault("alert", "no due line in the tree")
    elif due[0] not in said:
        fault("alert", f"the due line '{due[0]}' is not in what the alert announces: {said!r}")
    if description not in said:
        fault("alert", f"the description '{description}' is not in what the alert announces: {said!r}")
    edits = [o for o in objs if (o.get_name() or "") == "Description" and o.get_role() in (R.TEXT, R.ENTRY)]
    if not edits:
        fault("alert", "the description field has no name")
    focused = [o for o in objs if o.get_state_set().contains(S.FOCUSED)]
    if not focused or focused[0].get_name() != "OK":
        fault("alert", "the focus is not on OK: " + ", ".join(o.get_name() or "?" for o in focused))


def check_main(pid, radios):
    main, objs = check_window("main window", pid, r" - Orvane$", radios, 20)
    if main is None:
        return None
    kinds = {o.get_description() for o in by_role(objs, R.TABLE_CELL)}
    for kind in ("Alarm", "Recurring alarm", "Countdown", "Timer"):
        if kind not in kinds:
            fault("main window", f"no row described as '{kind}' (found {sorted(k for k in kinds if k)})")
    items = by_role(objs, R.MENU_ITEM)
    if not named(items, "Alarm...") or not named(items, "Options..."):
        fault("main window", "the menu items are not named by their text")
    for item in named(items, "Alarm..."):
        try:
            keys = item.get_key_binding(0)
        except GLib.Error:
            keys = ""
        if "N" not in (keys or ""):
            fault("main window", f"the menu item Alarm... does not tell its shortcut ({keys!r})")
    buttons = [o for o in objs if o.get_role() == R.PUSH_BUTTON and o.get_parent()
               and o.get_parent().get_role() == R.TOOL_BAR]
    if not named(buttons, "Alarm..."):
        fault("main window", "the toolbar's New Alarm button is not named by its text: "
              + ", ".join(repr(b.get_name()) for b in buttons))
    return objs


def check_calendar(pid, dialog, radios, events):
    date_field = [o for o in walk(dialog) if o.get_role() in (R.TEXT, R.ENTRY) and o.get_name() == "Date"]
    if not date_field:
        fault("calendar", "no date field named Date")
    elif "F4" not in (date_field[0].get_description() or ""):
        fault("calendar", "the date field does not tell that F4 opens the calendar")
    key("alt+d")
    opened = events.after(["F4"])
    pump(0.5)
    tables = [o for o in walk(dialog) if o.get_role() in (R.TABLE, R.CALENDAR)]
    if not tables:
        fault("calendar", "the calendar popup is not in the tree as the dialog's child")
        key("Escape")
        return
    cal = tables[0]
    objs = check_tree("calendar", cal, radios)
    cells = by_role(objs, R.TABLE_CELL)
    if len(cells) != 42:
        fault("calendar", f"{len(cells)} day cells, not 42")
    bad = [c.get_name() for c in cells if not re.match(r"^\w+, \d{1,2} \w+ \d{4}$", c.get_name() or "")]
    if bad:
        fault("calendar", f"days not named by their full date: {bad[:3]}")
    for name in ("Previous year", "Previous month", "Next month", "Next year"):
        if not named(objs, name):
            fault("calendar", f"no header button named '{name}'")
    if not opened:
        fault("calendar", "opening it gave no event")
    for keys in (["Right"], ["Down"], ["Left"], ["Up"], ["Page_Up"], ["Page_Down"], ["ctrl+Page_Up"],
                 ["ctrl+Page_Down"]):
        got = events.after(keys)
        if not got:
            fault("calendar", f"{keys[0]} gave no event")
    got = events.after(["Right"])
    focused = [name for (kind, name, role) in got if role == R.TABLE_CELL and "focus" in kind]
    if not focused:
        fault("calendar", f"a move does not give the focus to a day: {got}")
    key("Escape")


def tour(pid, dialog_dir, description):
    radios = radio_names(dialog_dir)
    events = Events(pid)
    check_alert(pid, description, radios)
    key("Return")  # don't remind again
    pump(1)
    objs = check_main(pid, radios)
    if objs is None:
        return

    key("ctrl+n")
    dlg, _ = check_window("New Alarm collapsed", pid, r"^New Alarm$", radios)
    if dlg:
        check_calendar(pid, dlg, radios, events)
        key("alt+r")
        pump(0.5)
        key("alt+w")
        for when in ("Daily", "Weekly", "Monthly", "Yearly"):
            objs = check_tree(f"New Alarm {when}", dlg, radios)
            radios_seen = [o for o in by_role(objs, R.RADIO_BUTTON) if o.get_name() == when]
            if not radios_seen:
                fault(f"New Alarm {when}", "its When choice is not a radio button")
            elif not radios_seen[0].get_state_set().contains(S.CHECKED):
                fault(f"New Alarm {when}", "its When choice is not the one on")
            key("Down")
        key("Escape")
    pump(0.5)

    key("ctrl+o")
    dlg, _ = check_window("Options General", pid, r"^Options$", radios)
    if dlg:
        for page in ("Date", "Time", "Sound"):
            key("ctrl+Page_Down")
            check_tree(f"Options {page}", dlg, radios)
        key("Escape")
    pump(0.5)

    key("ctrl+d")
    if check_window("New Countdown", pid, r"^New Countdown$", radios)[0]:
        key("Escape")
    pump(0.5)
    key("ctrl+i")
    if check_window("New Timer", pid, r"^New Timer$", radios)[0]:
        key("Escape")
    pump(0.5)

    # Modify Timer: Enter on the timer's row, or a double click where Enter
    # does not open it.
    main = wait_window(pid, r" - Orvane$", 5)
    rows = [o for o in walk(main) if o.get_role() == R.TABLE_CELL and o.get_description() == "Timer"]
    if not rows:
        fault("Modify Timer", "no timer in the list")
        return
    row = rows[0].get_parent().get_row_at_index(rows[0].get_index_in_parent())
    key("Home")
    for _ in range(max(row, 0)):
        key("Down")
    key("Return")
    if wait_window(pid, r"^Modify Timer$", 2) is None:
        box = rows[0].get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "--repeat", "2", "1"], check=True)
    dlg, objs = check_window("Modify Timer", pid, r"^Modify Timer$", radios)
    if dlg:
        times = by_role(objs, R.SPIN_BUTTON)
        if len(times) < 2:
            fault("Modify Timer", f"{len(times)} time fields are spin buttons, not 2")
        elif not isinstance(times[0].get_current_value(), float) or times[0].get_maximum_value() <= 0:
            fault("Modify Timer", "a time field has no value")
        key("Escape")


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    if mode == "find":
        ok = wait_window(pid, r" - Orvane$", float(sys.argv[3])) is not None
        print("found" if ok else "not found")
        return 0 if ok else 1
    tour(pid, sys.argv[3], sys.argv[4])
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
