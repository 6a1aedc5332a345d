#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the project's naming rule over the samples and checks that it refuses
# exactly the names marked "refused" there, so that a misnamed function fails scripts/test.
set -uo pipefail
clang_tidy=$1
samples=$2
output=$("$clang_tidy" "$samples" -- -std=c++20 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
    echo "clang-tidy accepted the misnamed samples:" >&2
    echo "$output" >&2
    exit 1
fi
found=$(grep -oE "invalid case style for [a-z ]+ '[A-Za-z_]+'" <<<"$output" | grep -oE "'[A-Za-z_]+'" | tr -d "'" | sort -u | tr '\n' ' ')
expected="DealCards ShowScore score "
if [ "$found" != "$expected" ]; then
    echo "refused: [$found], expected: [$expected]" >&2
    echo "$output" >&2
    exit 1
fi
echo "naming rule refuses: $found"
