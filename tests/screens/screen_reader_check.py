#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the first move of the game the way a screen reader user does, over AT-SPI.

screen_reader_check.py GAME: starts GAME on the X display and D-Bus session of the caller,
reads the title window's texts, presses "Bring It On!" and expects the venue window to take
the title window's place; presses the first venue, finds the hiring grid as a table, toggles
the name cell of its first row (a cell's one action) and expects that performer hired, and
the reader told that the row's action cell has the focus. Exits 0 when every check holds.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "The Zarnow Forums Christmas Special"
INTRO = ("Santa Folbert has but one thing on his Christmas list this year. He wants to see the "
         "members of the Zarnow Forums put on the most kickass show possible. Think you can "
         "pull it off?")
VENUE_HEADING = "Where will you hold this special Christmas show?"
HIRING_HEADING = "Which 14 people will you hire to be on this show?"
VENUES = ["Tumbrill's House", "Vexa's Back Garden", "Tesco's Car Park", "The Zarnow Arena",
          "The Zarnow Dome"]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(find, seconds=20.0):
    """Polls find() until it returns something true, or gives up with None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):  # hands out the events
            pass
        try:
            found = find()
        except Exception:  # the tree changes under the reader while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def game_application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing_frames(app):
    return [frame for frame in children(app)
            if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME
            and frame.getState().contains(pyatspi.STATE_SHOWING)]


def texts(frame):
    """(role name, accessible name) of every showing item in the frame."""
    return [(item.getRoleName(), item.name) for item in descendants(frame)
            if item.getState().contains(pyatspi.STATE_SHOWING)]


def showing_with_label(app, text):
    """The one showing window, when it has a label that reads text."""
    showing = showing_frames(app)
    if len(showing) == 1 and ("label", text) in texts(showing[0]):
        return showing[0]
    return None


def labels(frame):
    """The texts of the window's own labels, without descending into its grid."""
    return [child.name for child in children(frame)
            if child is not None and child.getRole() == pyatspi.ROLE_LABEL]


def act(item, wanted):
    """Runs the item's one action, which must be wanted: Press on a button, Toggle on a cell."""
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(names == [wanted], f'"{item.name}" has the one action {wanted} (has {names})')
    if wanted in names:
        action.doAction(names.index(wanted))


def main():
    # Asking for the desktop starts the accessibility registry, as a desktop session has it
    # running before any program starts.
    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(lambda: game_application(game.pid))
        if not check(app is not None, "the game is on the accessibility bus"):
            return
        frames = wait_for(lambda: showing_frames(app))
        if not check(frames is not None and len(frames) == 1, "one window is showing"):
            return
        title = frames[0]
        check(title.name == CAPTION, f'the window is called "{CAPTION}" (is "{title.name}")')
        shown = wait_for(lambda: texts(title))
        check(("label", INTRO) in shown, "the introduction is read")
        for caption in ("Bring It On!", "I'm Not Up To It"):
            check(("push button", caption) in shown, f'"{caption}" is a push button')

        bring = next((item for item in descendants(title)
                      if item.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and item.name == "Bring It On!"), None)
        if not check(bring is not None, '"Bring It On!" is found'):
            return
        act(bring, "Press")

        venues = wait_for(lambda: showing_with_label(app, VENUE_HEADING))
        if not check(venues is not None, "the venue window alone is showing after the press"):
            return
        shown = texts(venues)
        for venue in VENUES:
            check(("push button", venue) in shown, f'the row of "{venue}" is a push button')

        first_venue = next((item for item in descendants(venues)
                            if item.getRole() == pyatspi.ROLE_PUSH_BUTTON
                            and item.name == VENUES[0]), None)
        if not check(first_venue is not None, f'"{VENUES[0]}" is found'):
            return
        act(first_venue, "Press")
        hiring = wait_for(lambda: showing_with_label(app, HIRING_HEADING))
        if not check(hiring is not None, "the hiring window alone is showing after the press"):
            return
        check("0" in labels(hiring) and "1" not in labels(hiring), "nobody is booked yet")
        grid = next((child for child in children(hiring)
                     if child is not None and child.getRole() == pyatspi.ROLE_TABLE), None)
        if not check(grid is not None, "the hiring grid is a table"):
            return
        table = grid.queryTable()
        check((table.nRows, table.nColumns) == (69, 5),
              f"the table has 69 rows of 5 cells (has {table.nRows} of {table.nColumns})")
        name_cell = table.getAccessibleAt(0, 0)
        performer = name_cell.name
        check(bool(performer), f'the first row is a performer ("{performer}")')
        check(table.getAccessibleAt(0, 4).name == "Click To Hire",
              'the first row reads "Click To Hire"')
        focused = []
        pyatspi.Registry.registerEventListener(
            lambda event: focused.append((event.source.getRoleName(), event.source.name)),
            "focus:")
        act(name_cell, "Toggle")
        hired = wait_for(lambda: table.getAccessibleAt(0, 4).name == "Click To Unbook")
        check(hired is not None, f'"{performer}" is hired: the row reads "Click To Unbook"')
        booked = wait_for(lambda: "1" in labels(hiring))
        check(booked is not None, "the Number Booked counter reads 1")
        check(table.getAccessibleAt(0, 0).name == performer, "the hired row stays in its place")
        told = wait_for(lambda: [item for item in focused if item[0] == "table cell"])
        check(told == [("table cell", "Click To Unbook")],
              f"the reader is told the action cell of the row has the focus (told {told})")
    finally:
        game.terminate()
        try:
            game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
