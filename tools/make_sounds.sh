#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zorbanix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game's three sounds with sox (Debian: sox and libsox-fmt-mp3) into data/:
#   good.mp3      a bright rising arpeggio for a right answer
#   fail.mp3      a short low falling phrase for a wrong answer
#   Eternity.mp3  a calm background tune that starts and ends in silence, so it loops cleanly
# Usage: tools/make_sounds.sh [output folder, default data/ beside this script's parent]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../data"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
count=0

calc() { awk "BEGIN { print $1 }"; }

# note TYPE PITCH START LENGTH GAIN: one note into the work folder. PITCH is in semitones
# from A4 (sox's %n), START and LENGTH in seconds, GAIN in dB.
note() {
    count=$((count + 1))
    sox -n -r $rate -c 1 "$work/n$count.wav" \
        synth "$4" "$1" "%$2" fade q 0.01 "$4" "$(calc "$4 * 0.6")" \
        gain "$5" pad "$3"
}

# pad PITCH START LENGTH GAIN: a soft held tone that swells in and dies away.
pad() {
    count=$((count + 1))
    sox -n -r $rate -c 1 "$work/n$count.wav" \
        synth "$3" sine "%$1" sine "%$(($1 + 12))" remix - \
        fade h "$(calc "$3 * 0.3")" "$3" "$(calc "$3 * 0.45")" \
        gain "$4" pad "$2"
}

# length SECONDS: silence that makes the mix at least this long, room for the reverb's tail.
length() {
    count=$((count + 1))
    sox -n -r $rate -c 1 "$work/n$count.wav" trim 0 "$1"
}

# mix OUTPUT EFFECTS...: everything noted so far, mixed, then cleared for the next sound.
mix() {
    target=$1
    shift
    effects="$*"
    set --
    for file in "$work"/n*.wav; do set -- "$@" -v 0.5 "$file"; done
    sox -m "$@" -r $rate -c 1 -e floating-point "$work/mix.wav"
    # shellcheck disable=SC2086
    sox "$work/mix.wav" -b 16 -c 1 "$target" $effects
    rm -f "$work"/n*.wav
    count=0
}

# good.mp3: C major climbing to the high C, with a sparkle of its fifth above.
length 1
note pluck 3 0.00 0.30 -6
note pluck 7 0.08 0.30 -6
note pluck 10 0.16 0.30 -6
note pluck 15 0.24 0.40 -4
note sine 22 0.30 0.32 -16
note sine 27 0.36 0.26 -20
mix "$work/good.wav" gain -10 trim 0 0.65 reverb 30 50 40 fade t 0 0.65 0.12 norm -2
sox "$work/good.wav" -C 96 "$out/good.mp3"

# fail.mp3: a muted trombone-like fall of a fourth, G down to D.
length 1
note sawtooth -14 0.00 0.20 -9
note sawtooth -15 0.18 0.20 -9
note sawtooth -16 0.36 0.36 -9
note sine -28 0.36 0.36 -8
mix "$work/fail.wav" gain -6 lowpass 900 tremolo 7 30 trim 0 0.7 fade t 0.005 0.7 0.2 norm -3
sox "$work/fail.wav" -C 96 "$out/fail.mp3"

# Eternity.mp3: C - Am - F - G twice, five seconds a chord, with pads, a bass, a quiet
# plucked arpeggio and, the second time, a melody; it begins and ends in silence so the
# repeat meets at a hush.
chords="-9:-5:-2 -12:-9:-5 -16:-12:-9 -14:-10:-7 -9:-5:-2 -12:-9:-5 -16:-12:-9 -14:-10:-7"
first="0 2 1 2 0 2 1 2"
second="0 1 2 1 0 2 1 0"
start=0
turn=0
length 41
for chord in $chords; do
    root=${chord%%:*}
    rest=${chord#*:}
    third=${rest%%:*}
    fifth=${rest#*:}
    pad "$root" "$start" 5.6 -18
    pad "$third" "$start" 5.6 -20
    pad "$fifth" "$start" 5.6 -20
    pad "$((root - 12))" "$start" 5.2 -16
    if [ $turn -lt 4 ]; then pattern=$first; else pattern=$second; fi
    step=0
    for index in $pattern; do
        case $index in
            0) pitch=$((root + 12)) ;;
            1) pitch=$((third + 12)) ;;
            *) pitch=$((fifth + 12)) ;;
        esac
        at=$(calc "$start + 0.3 + $step * 0.6")
        note pluck "$pitch" "$at" 1.1 -20
        step=$((step + 1))
    done
    start=$((start + 5))
    turn=$((turn + 1))
done
# On the second time round a slow melody of chord tones sings over the arpeggio.
at=20
for pitch in 7 10 12 7 12 8 10 5; do
    note sine "$pitch" "$at" 2.4 -21
    at=$(calc "$at + 2.5")
done
mix "$work/eternity.wav" gain -12 trim 0 40 reverb 60 50 90 fade t 0.8 40 3 norm -8
sox "$work/eternity.wav" -r 32000 -C 48 "$out/Eternity.mp3"
