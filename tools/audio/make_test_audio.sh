#!/bin/sh
# Writes the small tone files the audio tests decode: one per format, with
# different rates and channel counts, so the decoded lengths show that the
# decoder converts rates. Needs sox with mp3 and ogg support
# (apt-get install sox libsox-fmt-mp3). The files are committed; the build
# never runs this.
set -eu
out="$(dirname "$0")/../../tests/engine/audio_fixtures"
mkdir -p "$out"
# 0.5 s of 440 Hz, mono, 8 kHz
sox -n -r 8000 -c 1 -b 16 "$out/tone.wav" synth 0.5 sine 440 vol 0.5
# 1.5 s of 440 Hz, stereo, 22.05 kHz
sox -n -r 22050 -c 2 "$out/tone.ogg" synth 1.5 sine 440 vol 0.5
# 2 s of 440 Hz, mono, 44.1 kHz, 64 kbit/s
sox -n -r 44100 -c 1 -C 64 "$out/tone.mp3" synth 2.0 sine 440 vol 0.5
