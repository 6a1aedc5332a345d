#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The statistics play-through of scripts/orca-speech (its third argument "statistics"): starts
# Orca, solves one question of a challenge and ends it, so that the history has a round to show,
# then opens the statistics window with F9 and goes through it by keyboard alone: Tab to each
# chart's lines, the arrow keys through them and the charts' tabs, the hand of the day's page by
# its access key, and Escape.
# Prints, after each key, what Orca said.
#   orca-speech-statistics.py ORCA_LOG
import importlib.util
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("play", os.path.join(here, "orca-speech-play.py"))
play = importlib.util.module_from_spec(spec)
spec.loader.exec_module(play)


def main():
    app = play.find_app()
    time.sleep(2)
    play.mark("Orca starts, the game's window gets the focus")
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", play.log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(150):
        time.sleep(0.2)
        try:
            with open(play.log_path, encoding="utf-8", errors="replace") as log:
                if "SPEECH OUTPUT: 'Screen reader on" in log.read():
                    break
        except FileNotFoundError:
            pass
    play.focus_game()
    time.sleep(3)

    play.press("ctrl+F2", "Ctrl+F2: new challenge", wait=2.5)
    cards = play.number_buttons(app)
    if len(cards) != 4:
        sys.exit("no question on the table")
    right = next(s for s, value in play.plays(cards) if value == 24)
    play.play_steps(right, "right answer")
    play.press("F4", "F4: end of the challenge", wait=2.5)

    play.press("F9", "F9: statistics", wait=3)
    play.press("Tab", "Tab to the level", wait=2)
    play.press("Tab", "Tab to the charts' tabs", wait=2)
    play.press("Tab", "Tab to the chart's lines", wait=2)
    play.press("Down", "Down: the next line", wait=2)
    play.press("shift+Tab", "Shift+Tab back to the charts' tabs", wait=2)
    play.press("Right", "Right: the next chart", wait=2)
    play.press("Tab", "Tab to the chart's lines", wait=2)
    play.press("shift+Tab", "Shift+Tab back to the charts' tabs", wait=2)
    play.press("Right", "Right: the next chart", wait=2)
    play.press("Tab", "Tab to the chart's lines", wait=2)
    play.press("Tab", "Tab", wait=2)
    play.press("Tab", "Tab", wait=2)
    play.press("alt+d", "Alt+D: hand of the day", wait=2)
    for n in range(1, 5):
        play.press("Tab", f"Tab {n}", wait=2)
    play.press("Left", "Left: the day before", wait=2)
    play.press("Up", "Up: a week before", wait=2)
    play.press("Escape", "Escape: closes the window", wait=2)
    play.stop_and_print_speech(orca)


if __name__ == "__main__":
    main()
