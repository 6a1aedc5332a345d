#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The play-through of scripts/orca-speech, run inside its X server and session bus while the
# game runs: starts Orca with a debug log, plays a short challenge by keyboard alone (xdotool)
# and prints, after each key, what Orca said (the log's SPEECH OUTPUT lines).
#   orca-speech-play.py ORCA_LOG
import itertools
import os
import re
import subprocess
import sys
import time
from fractions import Fraction

import pyatspi

log_path = sys.argv[1]


def find_app():
    for _ in range(150):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.startswith("zorbanix"):
                return app
        time.sleep(0.2)
    sys.exit("the game did not appear on the accessibility bus")


def walk(node, visit, depth=0):
    """Calls visit(node, depth) on the node and everything under it."""
    if node is None or depth > 30:
        return
    visit(node, depth)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), visit, depth + 1)


pressed = []  # (seconds of the day, what was pressed), in order


def seconds_of_day(stamp):
    h, m, sec = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(sec)


def now():
    t = time.localtime()
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + (time.time() % 1)


def mark(label):
    pressed.append((now(), label))


def press(keys, label, wait=1.5):
    mark(label)
    subprocess.run(["xdotool", "key", "--delay", "120"] + keys.split(), check=True)
    time.sleep(wait)


def stop_and_print_speech(orca):
    """Lets Orca finish speaking, stops it, and prints what it said."""
    time.sleep(1)
    orca.terminate()
    try:
        orca.wait(timeout=20)
    except subprocess.TimeoutExpired:
        orca.kill()
    print_speech()


def print_speech():
    """Each utterance of Orca's log under the last key pressed before it."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    said = []
    for line in lines:
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{[^{}]*\}\s*$", line)
        if m:
            said.append((seconds_of_day(m.group(1)), m.group(2)))
    k = 0
    for i, (at, label) in enumerate(pressed):
        until = pressed[i + 1][0] if i + 1 < len(pressed) else float("inf")
        print(f"[{label}]")
        while k < len(said) and said[k][0] < until:
            if said[k][0] >= at or i == 0:
                print(f"    {said[k][1]}")
            k += 1


def number_buttons(app):
    """The four number buttons' captions, left to right."""
    found = []

    def visit(node, depth):
        try:
            value = re.match(r"\d+", node.name)
            if (node.getRoleName() in ("push button", "check box", "toggle button") and value
                    and node.getState().contains(pyatspi.STATE_SHOWING)):
                found.append(int(value.group()))
        except Exception:
            pass

    walk(app, visit)
    return found[:4]


OPS = {"+": ("plus", lambda a, b: a + b), "-": ("minus", lambda a, b: a - b),
       "*": ("asterisk", lambda a, b: a * b), "/": ("slash", lambda a, b: a / b if b else None)}


def plays(cards):
    """Every way of playing the hand: three steps of keys, and the last value, or None when
    a step divides by zero (that step is the last one then). Operands are keys 1-4 for the
    cards, 5 and 6 for the results of steps 1 and 2."""
    start = [(Fraction(v), str(k + 1)) for k, v in enumerate(cards)]

    def steps(pool, done, result_key):
        if len(pool) == 1:
            yield done, pool[0][0]
            return
        for (i, a), (j, b) in itertools.permutations(enumerate(pool), 2):
            for sign, (key, apply) in OPS.items():
                value = apply(a[0], b[0])
                step = (a[1], key, b[1], f"{a[0]} {sign} {b[0]}")
                if value is None:
                    yield done + [step], None
                    continue
                rest = [p for k, p in enumerate(pool) if k not in (i, j)]
                yield from steps(rest + [(value, str(result_key))], done + [step],
                                 result_key + 1)

    yield from steps(start, [], 5)


def play_steps(steps, label):
    for first, op, second, shown in steps:
        press(first, f"{label}: key {first}")
        press(op, f"{label}: key {op}")
        # A finished step is news: time to say it before the next key, as a player listens.
        press(second, f"{label}: key {second} ({shown})", wait=3)


def windows(app):
    """The roles of the game's top-level windows that show."""
    shown = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        try:
            if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                shown.append(child.getRoleName())
        except Exception:
            pass
    return shown


def menu_item(app, names):
    found = []

    def visit(node, depth):
        try:
            if node.getRoleName() == "menu item" and any(node.name.startswith(n) for n in names):
                found.append(node)
        except Exception:
            pass

    walk(app, visit)
    return found[0] if found else None


game_window = []


def focus_game():
    """Gives the game's window the keyboard, as a window manager does when a box closes."""
    if not game_window:
        found = subprocess.run(["xdotool", "search", "--limit", "1", "--class", "zorbanix"],
                               capture_output=True, text=True).stdout.split()
        game_window.extend(found[:1])
    if game_window:
        subprocess.run(["xdotool", "windowfocus", "--sync", game_window[0]], check=False)


def close_message(label="Enter: closes the message"):
    press("Return", label, wait=1)
    focus_game()
    time.sleep(1)


def main():
    app = find_app()
    time.sleep(2)
    mark("Orca starts, the game's window gets the focus")
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Until Orca has said it is on: it hears nothing before.
    for _ in range(150):
        time.sleep(0.2)
        try:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                if "SPEECH OUTPUT: 'Screen reader on" in log.read():
                    break
        except FileNotFoundError:
            pass
    focus_game()
    time.sleep(3)

    press("ctrl+F2", "Ctrl+F2: new challenge", wait=2.5)
    cards = number_buttons(app)
    if len(cards) != 4:
        sys.exit("no question on the table")
    right = next(s for s, value in plays(cards) if value == 24)
    play_steps(right[:1], "step 1")
    press("h", "H: hint")
    press("h", "H: hint again")
    press("ctrl+z", "Ctrl+Z: undo")
    first, op, second, shown = right[0]
    press(second, f"step 1 again: key {second} ({shown})")
    play_steps(right[1:], "right answer")
    press("Return", "Enter: next question", wait=2.5)

    # A hand that can divide by zero: the next questions until one can.
    for _ in range(8):
        cards = number_buttons(app)
        by_zero = next((s for s, value in plays(cards) if value is None and len(s) == 2), None)
        if by_zero:
            break
        press("Return", "Enter: next question", wait=2.5)
    if by_zero:
        play_steps(by_zero, "division by zero")
        time.sleep(1)
        close_message()

    cards = number_buttons(app)
    wrong = next(s for s, value in plays(cards) if value not in (24, None))
    play_steps(wrong, "wrong answer")
    press("Tab", "Tab")
    press("shift+Tab", "Shift+Tab")
    press("F4", "F4: end of the challenge", wait=2.5)

    # A practice round of the questions just played, played to its end.
    practice = menu_item(app, ("练习", "Practice", "&Practice"))
    if practice is not None:
        mark("Data, Practice")
        practice.queryAction().doAction(0)
        time.sleep(3)
        for _ in range(12):
            if "alert" in windows(app) or "dialog" in windows(app):
                close_message()
                break
            cards = number_buttons(app)
            if len(cards) != 4:
                break
            right = next((s for s, value in plays(cards) if value == 24), None)
            if right is None:
                break
            play_steps(right, "practice")
            press("Return", "Enter: next question", wait=2.5)
        press("F4", "F4: end of the practice round", wait=2.5)
    stop_and_print_speech(orca)


if __name__ == "__main__":
    main()
