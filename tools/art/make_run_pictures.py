"""Pictures of the run's backdrop: the night sky behind the road, the moon,
its halo, the horizon's flashing band and the small travelling light; the
hard-song warning's light; and the finish's bonus boards (data/Res/buff/). Soft
shapes in the palette of docs/LOOK.md, RGBA, written with zlib and struct only.

    python3 tools/art/make_run_pictures.py          # writes data/RunArt/
    python3 tools/art/make_run_pictures.py --check  # exits 1 when a file is out of date
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "skins"))
from make_pictures import png, write_files  # noqa: E402  (one PNG writer for every picture tool)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "RunArt")

# The palette (docs/LOOK.md).
NIGHT = (14, 10, 38)
DUSK = (58, 22, 92)
HORIZON = (236, 84, 170)
MOON = (255, 236, 200)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def smooth(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


# Where the road's far end meets the sky, from the top of the sky picture.
HORIZON_V = 0.39


def sky():
    rng = random.Random(7)
    stars = [(rng.random(), rng.random() * HORIZON_V * 0.95, 0.6 + rng.random() * 0.4) for _ in range(90)]
    w, h = 216, 460

    def pixel(x, y):
        if y < HORIZON_V:
            c = mix(NIGHT, DUSK, smooth(0.0, HORIZON_V, y) ** 1.6)
        else:
            c = mix(DUSK, NIGHT, smooth(HORIZON_V, 0.8, y))
        # A warm band just above the horizon.
        band = math.exp(-((y - HORIZON_V) / 0.035) ** 2)
        c = mix(c, HORIZON, band * 0.55)
        light = 0.0
        for sx, sy, b in stars:
            dx, dy = (x - sx) * w, (y - sy) * h
            d2 = dx * dx + dy * dy
            if d2 < 4.0:
                light = max(light, b * (1.0 - d2 / 4.0))
        c = mix(c, (255, 255, 255), light)
        return c + (255,)

    return w, h, pixel


def moon():
    def pixel(x, y):
        d = math.hypot(x - 0.5, y - 0.5) * 2
        # A disc with soft craters, edge anti-aliased.
        crater = 0.0
        for cx, cy, r in ((0.38, 0.42, 0.12), (0.6, 0.6, 0.08), (0.55, 0.33, 0.06)):
            if math.hypot(x - cx, y - cy) < r:
                crater = 0.12
        a = 1.0 - smooth(0.92, 1.0, d)
        c = mix(MOON, (220, 190, 170), crater + 0.25 * smooth(0.2, 1.0, d))
        return c + (int(255 * a),)

    return 128, 128, pixel


def halo(colour, falloff):
    def pixel(x, y):
        d = math.hypot(x - 0.5, y - 0.5) * 2
        a = max(0.0, 1.0 - d) ** falloff
        return colour + (int(255 * a),)

    return 64, 64, pixel


def band():
    def pixel(x, y):
        a = math.exp(-((y - 0.5) / 0.22) ** 2) * (0.55 + 0.45 * math.sin(math.pi * x))
        return HORIZON + (int(255 * a * 0.7),)

    return 128, 32, pixel


def tip_light():
    """The warning's light: a soft burst of twelve rays, white, so that the
    warning tints it (gold for hard songs, red for the hardest)."""

    def pixel(x, y):
        dx, dy = x - 0.5, y - 0.5
        d = math.hypot(dx, dy) * 2
        rays = 0.5 + 0.5 * math.cos(12 * math.atan2(dy, dx))
        a = max(0.0, 1.0 - d) ** 1.3 * (0.3 + 0.7 * rays ** 3)
        a = max(a, max(0.0, 1.0 - d / 0.35) ** 2)
        return (255, 255, 255, int(255 * min(1.0, a)))

    return 256, 256, pixel


PICTURES = {
    "sky": sky(),
    "moon": moon(),
    # Drawn with "_Glow" between 1 and 1.1, which doubles its colour: half bright.
    "halo": halo((128, 118, 100), 1.8),
    "band": band(),
    "glint": halo((255, 255, 255), 2.5),
    "tiplight": tip_light(),
}


# The finish's bonus boards: a gold-framed panel with its coin multiplier in
# bold strokes, one picture per multiplier ("Res/buff/<m>", the paths the
# finish gives its boards). The frame's corner is plain gold, which the
# board's posts take as their colour.
GOLD = (250, 192, 46)
INK = (26, 26, 46)

# Strokes of the few characters needed, in a unit box, y up.
GLYPHS = {
    "x": [[(0.1, 0.0), (0.9, 0.62)], [(0.1, 0.62), (0.9, 0.0)]],
    "1": [[(0.28, 0.78), (0.55, 1.0), (0.55, 0.0)]],
    "2": [[(0.12, 0.78), (0.3, 0.98), (0.7, 0.98), (0.88, 0.78), (0.86, 0.58), (0.14, 0.0), (0.9, 0.0)]],
    "5": [[(0.86, 1.0), (0.2, 1.0), (0.15, 0.55), (0.62, 0.62), (0.88, 0.4), (0.82, 0.1), (0.55, 0.0), (0.12, 0.06)]],
    ".": [[(0.6, 0.05), (0.6, 0.05)]],
}
ADVANCE = {"x": 0.95, ".": 0.75}


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    qx, qy = ax + dx * t - px, ay + dy * t - py
    return math.sqrt(qx * qx + qy * qy)


def label_strokes(text, height, left, bottom):
    """The label's strokes in picture units (x right, y up)."""
    strokes = []
    x = left
    for ch in text:
        scale = height * (0.72 if ch == "x" else 1.0)
        for line in GLYPHS[ch]:
            strokes.append([(x + u * scale * 0.62, bottom + v * scale) for u, v in line])
        x += ADVANCE.get(ch, 0.82) * height * 0.62 * 1.15
    return strokes, x - left


def board(multiplier):
    text = "x" + multiplier
    _, unit_width = label_strokes(text, 1.0, 0.0, 0.0)
    height = min(0.42, 0.74 / unit_width)
    width = unit_width * height
    strokes, _ = label_strokes(text, height, 0.5 - width * 0.5 + 0.02, 0.5 - height * 0.5)
    segments = [(a, b) for line in strokes for a, b in zip(line, line[1:] or line)]
    thick = 0.13 * height

    def pixel(x, y):
        y = 1.0 - y  # rows run from the top
        edge = min(x, y, 1 - x, 1 - y)
        if edge < 0.07:
            return GOLD + (255,)
        d = min(segment_distance(x, y, a, b) for a, b in segments)
        ink = smooth(thick + 0.012, thick - 0.012, d)
        glow = 0.25 * smooth(0.3, 0.0, edge - 0.07)
        base = mix(INK, GOLD, glow)
        return mix(base, (255, 240, 200), ink) + (235,)

    return 128, 128, pixel


BOARDS = {m: board(m) for m in ("1", "1.5", "2", "2.5", "5")}


def main():
    files = [(os.path.join(OUT, name + ".png"), png(w, h, pixel)) for name, (w, h, pixel) in PICTURES.items()]
    boards = os.path.join(ROOT, "data", "Res", "buff")
    files += [(os.path.join(boards, name + ".png"), png(w, h, pixel)) for name, (w, h, pixel) in BOARDS.items()]
    return write_files(ROOT, files)


if __name__ == "__main__":
    sys.exit(main())
