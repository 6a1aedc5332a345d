#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with the accessibility bus that a screen reader's desktop has: inside a
# session bus of its own (dbus-run-session) and an X server (xvfb-run), with Qt's AT-SPI bridge
# switched on, so that Qt passes the accessibility events on.
#   accessibility-bus.sh PROGRAM [ARGS...]
set -eu
exec xvfb-run -a dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
    status=$?
    kill $launcher 2>/dev/null
    exit $status
' accessibility-bus "$@"
