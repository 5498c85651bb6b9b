"""Skin pictures of the application package: the item pictures of the three
skin tables, the pictures of the cards for items to come, the hall's face
icons (named by the index written twice) and the rarity badges. Flat shapes
in RGBA, written with zlib and struct only.

    python3 tools/skins/make_pictures.py          # writes data/Res/... and data/PJ/
    python3 tools/skins/make_pictures.py --check  # exits 1 when a file is out of date
"""
import colorsys
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
SIZE = 128
BADGE = 64


def png(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a), x and y in [0, 1)."""
    raw = bytearray()
    for py in range(height):
        raw.append(0)
        for px in range(width):
            raw += bytes(pixel((px + 0.5) / width, (py + 0.5) / height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def colour(hue, sat=0.8, val=0.95, alpha=255):
    r, g, b = colorsys.hsv_to_rgb(hue % 1.0, sat, val)
    return (int(r * 255), int(g * 255), int(b * 255), alpha)


CLEAR = (0, 0, 0, 0)
DARK = (30, 30, 40, 255)
WHITE = (250, 250, 250, 255)


# A weapon row's shape, by the words of its English name; the character's
# meshes (app/RunLook.cpp) read the same words.
SHAPE_WORDS = (("Hammer", "hammer"), ("Axe", "axe"), ("Staff", "staff"), ("Fang", "fang"), ("Blade", "blade"))


def weapon_shape(name):
    for word, shape in SHAPE_WORDS:
        if word in name:
            return shape
    return "sword"


def weapon(index, shape="sword"):
    blade, hilt = colour(index * 0.137 + 0.55), colour(index * 0.137 + 0.08, 0.6, 0.7)
    core = (250, 250, 250, 255)
    width = 0.05 + 0.012 * (index % 4)

    def grip(u, v):
        return 0.08 < u < 0.22 and abs(v) < 0.035

    def sword(u, v):
        half = width * (1.0 - (u - 0.28) * 0.6)
        if 0.28 < u < 0.92 and abs(v) < half - (max(0.0, u - 0.84) * 0.7):
            return core if abs(v) < half * 0.35 else blade
        if 0.22 < u < 0.28 and abs(v) < 0.12:
            return hilt
        return hilt if grip(u, v) else None

    def broad(u, v):
        # One straight edge (v < 0), the back cut aslant towards the tip.
        if 0.28 < u < 0.88 and -0.07 < v < 0.07 - max(0.0, u - 0.72) * 0.9:
            return core if -0.055 < v < -0.03 else blade
        if 0.235 < u < 0.28 and abs(v) < 0.1:
            return hilt
        return hilt if grip(u, v) else None

    def fang(u, v):
        # Bending towards the back as it runs to its tip, teeth on the back.
        if 0.28 < u < 0.92:
            t = (u - 0.28) / 0.64
            mid = 0.12 * t * t
            half = 0.075 * (1.0 - t * 0.8)
            teeth = 0.02 if (u * 40) % 2 < 1 and t < 0.7 else 0.0
            if -half < v - mid < half + teeth:
                return core if abs(v - mid + half * 0.4) < half * 0.25 else blade
        if 0.22 < u < 0.28 and abs(v) < 0.1:
            return hilt
        return hilt if grip(u, v) else None

    def hammer(u, v):
        if 0.7 < u < 0.9 and abs(v) < 0.17:
            return core if abs(abs(v) - 0.12) < 0.015 else blade
        return hilt if 0.06 < u < 0.9 and abs(v) < 0.03 else None

    def axe(u, v):
        if 0.62 < u < 0.88 and 0.02 < v < 0.2 + 0.08 * math.cos((u - 0.75) * 12) - 0.06:
            return core if v > 0.17 - 0.06 + 0.08 * math.cos((u - 0.75) * 12) - 0.04 else blade
        if 0.7 < u < 0.8 and -0.08 < v < 0.0:
            return hilt
        return hilt if 0.06 < u < 0.9 and abs(v) < 0.03 else None

    def staff(u, v):
        d = math.hypot(u - 0.84, v)
        if d < 0.06:
            return core
        a = math.atan2(v, u - 0.84)
        if d < 0.13 and (a * 5 / (2 * math.pi)) % 1 < 0.3:
            return blade
        return hilt if 0.04 < u < 0.8 and abs(v) < 0.025 else None

    draw = {"sword": sword, "blade": broad, "fang": fang, "hammer": hammer, "axe": axe, "staff": staff}[shape]

    def pixel(x, y):
        # Along the diagonal from the lower left (handle) to the upper right (tip).
        u, v = (x + (1 - y)) / 2, (x - (1 - y)) / 2
        return draw(u, v) or CLEAR
    return pixel


def cloth(index):
    body, trim = colour(index * 0.211 + 0.02), colour(index * 0.211 + 0.5, 0.5, 0.9)

    def pixel(x, y):
        if 0.3 < x < 0.7 and 0.25 < y < 0.88:
            return trim if abs(y - 0.55) < 0.03 + 0.01 * (index % 3) else body
        if 0.12 < x < 0.88 and 0.25 < y < 0.45 and abs(x - 0.5) > 0.2:
            return body
        return CLEAR
    return pixel


def face(index):
    skin = colour(index * 0.173 + 0.08, 0.45, 0.97)

    def pixel(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        if d > 0.42:
            return CLEAR
        for ex in (0.36, 0.64):
            if index % 2 == 0 and math.hypot(x - ex, y - 0.42) < 0.06:
                return DARK
            if index % 2 == 1 and abs(x - ex) < 0.09 and abs(y - 0.42) < 0.03:
                return DARK
        if abs(x - 0.5) < 0.16 and abs(y - (0.66 - 0.02 * (index % 3))) < 0.025:
            return DARK
        return skin
    return pixel


def wait(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    if 0.34 < d < 0.42:
        return (150, 150, 160, 255)
    if any(math.hypot(x - cx, y - 0.5) < 0.05 for cx in (0.34, 0.5, 0.66)):
        return (150, 150, 160, 255)
    return CLEAR


def badge(hue):
    fill = colour(hue)

    def pixel(x, y):
        d = abs(x - 0.5) + abs(y - 0.5)
        if d < 0.38:
            return fill
        if d < 0.46:
            return WHITE
        return CLEAR
    return pixel


BADGES = {"C": 0.33, "A": 0.78, "S": 0.13}


def pictures():
    """(package path, PNG bytes) of every picture."""
    with open(os.path.join(DATA, "Sheetlo", "allInOne.json"), encoding="utf-8") as f:
        tables = json.load(f)
    english = {row["Id"]: (row.get("English") or {}).get("StringValue", "") for row in tables["language"]["Data"]}
    out = []
    for table, folder, shape in (("Weapons", "weaponImg", weapon), ("Cloths", "clothImg", cloth),
                                 ("Face", "faceImg", face)):
        for row in tables[table]["Data"]:
            i = row["Index"]
            if folder == "weaponImg":
                picture = png(SIZE, SIZE, weapon(i, weapon_shape(english.get(row["NameID"], ""))))
            else:
                picture = png(SIZE, SIZE, shape(i))
            out.append(("Res/%s/%d.png" % (folder, i), picture))
            if folder == "faceImg":
                out.append(("Res/faceImg/%d%d.png" % (i, i), picture))
        out.append(("Res/%s/wait.png" % folder, png(SIZE, SIZE, wait)))
    levels = sorted({row["Level"] for t in ("Weapons", "Cloths", "Face") for row in tables[t]["Data"]})
    for level in levels:
        out.append(("PJ/%s.png" % level, png(BADGE, BADGE, badge(BADGES.get(level, 0.0)))))
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in pictures():
        full = os.path.join(DATA, path)
        old = open(full, "rb").read() if os.path.exists(full) else None
        if old == data:
            continue
        if check:
            stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
