#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The walk of scripts/accessibility-tree, run inside its X server and session bus while the game
# runs: deals a question and prints the main window as AT-SPI shows it. Given keys, it first
# solves the question and ends the challenge (so that the history has a round to show), then
# presses each group of keys in turn (xdotool's names, blanks between the keys of one group)
# and prints the window that is active after it.
#   accessibility-tree-walk.py [KEYS...]      e.g. accessibility-tree-walk.py F9 alt+b alt+d
import importlib.util
import os
import subprocess
import sys
import time

import pyatspi

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("play", os.path.join(here, "orca-speech-play.py"))
play = importlib.util.module_from_spec(spec)
spec.loader.exec_module(play)

STATES = [(pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_FOCUSED, "focused"),
          (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_SELECTED, "selected")]


def one_line(text):
    return text.replace("\n", " / ")


def show(node, depth):
    """One line for an object that shows: role | name, then its text, states and description."""
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING) and node.getRoleName() not in (
            "application", "frame", "dialog"):
        return
    line = "  " * depth + node.getRoleName() + " | " + one_line(node.name)
    text = ""
    try:
        text = node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    if text and text != node.name:
        line += " | text: " + one_line(text)
    marks = [word for state, word in STATES if states.contains(state)]
    if marks:
        line += " [" + " ".join(marks) + "]"
    if node.description:
        line += " | description: " + one_line(node.description)
    print(line)


def active_window(app):
    """The top-level window that has the keyboard: the newest dialog, else the main window."""
    shown = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_ACTIVE):
            shown.append(child)
    return shown[-1] if shown else app


def focused_name(app):
    found = []

    def visit(node, depth):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            found.append(node.getRoleName() + " | " + one_line(node.name))

    play.walk(active_window(app), visit)
    return found[-1] if found else "nothing"


def main(key_groups):
    app = play.find_app()
    time.sleep(1.5)
    # The first item of the first menu deals a question.
    menu_items = []
    play.walk(app, lambda n, d: menu_items.append(n)
              if n.getRoleName() == "menu item" and n.parent.getRoleName() == "popup menu" else None)
    menu_items[0].queryAction().doAction(0)
    time.sleep(1.5)
    if not key_groups:
        play.walk(app, show)
        return

    play.focus_game()
    cards = play.number_buttons(app)
    if len(cards) == 4:
        right = next((s for s, value in play.plays(cards) if value == 24), None)
        if right:
            play.play_steps(right, "solve")
    subprocess.run(["xdotool", "key", "F4"], check=True)
    time.sleep(1.5)
    for keys in key_groups:
        # A closed dialog leaves the keyboard nowhere without a window manager.
        if active_window(app).getRoleName() != "dialog":
            play.focus_game()
        subprocess.run(["xdotool", "key", "--delay", "150"] + keys.split(), check=True)
        time.sleep(2)
        print(f"== after {keys}: focus on {focused_name(app)}")
        play.walk(active_window(app), show)
        print()


if __name__ == "__main__":
    main(sys.argv[1:])
