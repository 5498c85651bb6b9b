#!/usr/bin/env python3
"""Writes the game's effect sounds, one short WAV per effect name, into
data/AA/Sound/ (16-bit mono, 22050 Hz). Standard library only; the output is
the same on every run. The files are committed: the build never runs this.

    python3 tools/audio/make_sfx.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5  # interface sounds play at up to twice their level


def tone(freq, seconds, shape="sine", attack=0.005, decay=None, vibrato=0.0, sweep=None):
    """One note. decay: time constant of an exponential fade (None: linear
    fade over the last 30 %). sweep: end frequency of a glide."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep is None else freq + (sweep - freq) * (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 6 * t)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.6
        elif shape == "tri":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:  # bell: a few inharmonic partials
            s = math.sin(phase) + 0.4 * math.sin(2.76 * phase) + 0.2 * math.sin(5.4 * phase)
            s /= 1.6
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        else:
            tail = 0.3 * seconds
            if t > seconds - tail:
                env *= max(0.0, (seconds - t) / tail)
        out.append(s * env)
    return out


def noise(seconds, seed, decay=0.1, lowpass=0.3, attack=0.002):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    y = 0.0
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1, 1)
        y += lowpass * (x - y)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(y * env)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, s in enumerate(p):
            out[i] += s
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def at(offset, part):
    return silence(offset) + part


def arpeggio(freqs, step, note, shape="bell", decay=0.25):
    return mix(*[at(i * step, tone(f, note, shape, decay=decay)) for i, f in enumerate(freqs)])


def normalise(samples, peak=PEAK):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write(path, samples):
    samples = normalise(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


C5, D5, E5, F5, G5, A5, B5, C6, E6, G6, C7 = 523.25, 587.33, 659.26, 698.46, 783.99, 880.0, 987.77, 1046.5, 1318.5, 1568.0, 2093.0

SOUNDS = {
    # a blade cutting a block: a bright noise swish over a falling ring
    "attack": lambda: mix(noise(0.18, 1, decay=0.04, lowpass=0.6), tone(1800, 0.18, "tri", decay=0.05, sweep=700)),
    "normalBtn": lambda: tone(1200, 0.06, "sine", attack=0.002, decay=0.02),
    "award": lambda: arpeggio([C6, E6, G6, C7], 0.07, 0.45),
    # a bomb: low rumble and a thump
    "boom": lambda: mix(noise(0.9, 2, decay=0.25, lowpass=0.05), tone(90, 0.6, "sine", decay=0.15, sweep=40)),
    "fail": lambda: seq(tone(G5 / 2, 0.25, "tri"), tone(F5 / 2, 0.25, "tri"), tone(E5 / 2, 0.25, "tri"),
                        tone(D5 / 2, 0.6, "tri", vibrato=0.01)),
    "funBtn": lambda: seq(tone(880, 0.05, "square", decay=0.03), tone(1320, 0.07, "square", decay=0.04)),
    "musicItemMove": lambda: mix(noise(0.12, 3, decay=0.05, lowpass=0.15), tone(600, 0.12, "sine", decay=0.04, sweep=900)),
    "oneStar": lambda: tone(E6, 0.5, "bell", decay=0.18),
    "shopAnim": lambda: mix(*[at(i * 0.04, tone(1500 + 250 * i, 0.2, "bell", decay=0.06)) for i in range(8)]),
    "startBtn": lambda: seq(tone(C6, 0.06, "square", decay=0.05), tone(G6, 0.12, "square", decay=0.06)),
    "threeStar": lambda: arpeggio([C6, E6, G6], 0.18, 0.6),
    "twoStar": lambda: arpeggio([C6, E6], 0.18, 0.6),
    "uieffct": lambda: mix(noise(0.35, 4, decay=0.12, lowpass=0.08, attack=0.08), tone(400, 0.35, "sine", decay=0.15, sweep=1200)),
    "win": lambda: mix(arpeggio([C5, E5, G5, C6], 0.12, 0.5, shape="tri", decay=0.3), at(0.48, tone(C6, 0.7, "tri", vibrato=0.01))),
    "leveltip": lambda: seq(tone(A5, 0.1, "sine", decay=0.06), silence(0.05), tone(A5, 0.1, "sine", decay=0.06)),
    "litaward": lambda: mix(tone(B5 * 2, 0.25, "bell", decay=0.07), at(0.06, tone(E6 * 2, 0.3, "bell", decay=0.09))),
    "bestAward": lambda: mix(arpeggio([C5, E5, G5, C6, E6, G6], 0.09, 0.6, decay=0.3),
                             at(0.55, tone(C7, 0.9, "bell", decay=0.35))),
}

# Package sounds outside the effect label, by path under data/.
OTHER = {
    # the calibration page's test clip: four clicks half a second apart, the
    # first one high, over exactly two seconds
    "Audio/alignment": lambda: mix(*[at(i * 0.5, tone(1760 if i == 0 else 880, 0.06, "sine", attack=0.001, decay=0.015))
                                     for i in range(4)], silence(2.0)),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "AA", "Sound")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        write(os.path.join(out, name + ".wav"), make())
        print(name)
    if len(sys.argv) > 1:
        return
    for path, make in OTHER.items():
        target = os.path.join(root, "data", path + ".wav")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write(target, make())
        print(path)


if __name__ == "__main__":
    main()
