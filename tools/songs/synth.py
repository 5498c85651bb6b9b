"""A tiny synthesiser, standard library only: drum hits, wavetable voices with
an envelope, mixing into one float buffer and writing 16-bit mono WAV.

Everything is deterministic: noise comes from seeded generators, so the same
song renders to the same samples on every run.
"""
import math
import random
import struct
import wave

RATE = 22050
TABLE_SIZE = 2048
TABLE_MASK = TABLE_SIZE - 1


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def _table(partials):
    """One period from (harmonic, amplitude) pairs, peak 1."""
    t = [sum(a * math.sin(2 * math.pi * k * i / TABLE_SIZE) for k, a in partials) for i in range(TABLE_SIZE)]
    peak = max(abs(v) for v in t)
    return [v / peak for v in t]


TABLES = {
    "square": _table([(k, 1.0 / k) for k in (1, 3, 5, 7, 9)]),
    "saw": _table([(k, (-1) ** (k + 1) / k) for k in range(1, 9)]),
    "tri": _table([(k, (-1) ** ((k - 1) // 2) / (k * k)) for k in (1, 3, 5, 7)]),
    "organ": _table([(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)]),
    "sine": _table([(1, 1.0)]),
}


class Mix:
    """A mono float buffer of a fixed length; writes past the end are dropped."""

    def __init__(self, samples):
        self.buf = [0.0] * samples

    def add(self, start, samples, gain=1.0):
        buf = self.buf
        end = min(len(buf), start + len(samples))
        for i in range(max(0, start), end):
            buf[i] += samples[i - start] * gain

    def tone(self, start, length, freq, table, amp, attack=0.006, decay=0.09, sustain=0.55, release=0.07):
        """A note of `length` samples plus its release, from a wavetable."""
        buf = self.buf
        n_att = max(1, int(attack * RATE))
        n_dec = max(1, int(decay * RATE))
        n_rel = max(1, int(release * RATE))
        total = min(length + n_rel, len(buf) - start)
        step = freq * TABLE_SIZE / RATE
        phase = 0.0
        held = 1.0
        for i in range(total):
            if i < n_att:
                env = i / n_att
            elif i < n_att + n_dec:
                env = 1.0 - (1.0 - sustain) * (i - n_att) / n_dec
            else:
                env = sustain
            if i < length:
                held = env
            else:
                env = held * (1.0 - (i - length) / n_rel)
            buf[start + i] += amp * env * table[int(phase) & TABLE_MASK]
            phase += step

    def write_wav(self, path, peak=0.89):
        top = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak * 32767 / top
        frames = struct.pack("<%dh" % len(self.buf), *(int(round(v * scale)) for v in self.buf))
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)


def _noise(seed, n):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def _highpass(x):
    return [x[i] - x[i - 1] if i else x[0] for i in range(len(x))]


def kick():
    n = int(0.30 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (45.0 + 95.0 * math.exp(-t / 0.035)) / RATE
        out.append(math.sin(phase) * math.exp(-t / 0.11))
    click = _noise(11, int(0.004 * RATE))
    for i, v in enumerate(click):
        out[i] += 0.3 * v * (1 - i / len(click))
    return out


def snare():
    n = int(0.20 * RATE)
    noise = _noise(23, n)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(0.65 * noise[i] * math.exp(-t / 0.055) + 0.45 * math.sin(2 * math.pi * 188 * t) * math.exp(-t / 0.03))
    return out


def hat(open_hat=False):
    n = int((0.26 if open_hat else 0.05) * RATE)
    tau = 0.07 if open_hat else 0.011
    noise = _highpass(_noise(37 if open_hat else 31, n))
    return [noise[i] * math.exp(-(i / RATE) / tau) for i in range(n)]


def crash():
    n = int(1.3 * RATE)
    noise = _highpass(_noise(41, n))
    return [noise[i] * math.exp(-(i / RATE) / 0.38) for i in range(n)]


DRUMS = {"kick": kick(), "snare": snare(), "hat": hat(), "ohat": hat(True), "crash": crash()}
