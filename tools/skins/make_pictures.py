"""Skin pictures of the application package: the item pictures of the three
skin tables, the pictures of the cards for items to come, the hall's face
icons (named by the index written twice) and the rarity badges. Flat shapes
in RGBA, written with zlib and struct only.

    python3 tools/skins/make_pictures.py          # writes data/Res/..., data/PJ/ and app/SkinFaces.inc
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


# Each face row's eyes and mouth as flat marks on the face's disc: ("oval",
# x, y, rx, ry, 0) or ("bar", x, y, half width, half height, degrees turned
# clockwise), in picture units (x right, y down, the disc's centre at 0.5,
# its radius 0.42). The character's heads (app/RunLook.cpp) are built from
# the same marks, written out for them to app/SkinFaces.inc; rows past the
# table reuse it.
def _eyes(kind, *size, y=0.42, spread=0.14, turn=0.0):
    return tuple((kind, 0.5 + s * spread, y, size[0], size[1], s * turn) for s in (-1, 1))


def _arched(y=0.42, spread=0.14):
    # Closed, smiling eyes: each a pair of short strokes meeting at the top.
    return tuple(("bar", 0.5 + s * spread + d * 0.03, y + 0.012, 0.04, 0.016, d * 35.0)
                 for s in (-1, 1) for d in (-1, 1))


def _smile(y=0.66, width=0.07):
    return (("bar", 0.5, y + 0.02, width, 0.022, 0.0),
            ("bar", 0.5 - width - 0.035, y, 0.05, 0.022, 28.0),
            ("bar", 0.5 + width + 0.035, y, 0.05, 0.022, -28.0))


FACES = (
    _eyes("oval", 0.06, 0.06) + (("bar", 0.5, 0.66, 0.16, 0.025, 0.0),),
    _eyes("bar", 0.09, 0.03) + _smile(),
    _eyes("oval", 0.04, 0.075, y=0.41) + (("oval", 0.5, 0.67, 0.065, 0.05, 0.0),),
    _arched() + (("oval", 0.5, 0.65, 0.15, 0.065, 0.0),),
    _eyes("oval", 0.035, 0.035, spread=0.12) + (("bar", 0.5, 0.65, 0.06, 0.02, 0.0),),
    _eyes("oval", 0.075, 0.075, y=0.43, spread=0.15) + _smile(y=0.68, width=0.05),
    _eyes("bar", 0.08, 0.028, spread=0.15, turn=-18.0) + (("bar", 0.5, 0.67, 0.11, 0.022, 0.0),),
    _eyes("oval", 0.045, 0.08, y=0.41, spread=0.13) + (("oval", 0.5, 0.64, 0.16, 0.05, 0.0),
                                                         ("bar", 0.5, 0.61, 0.17, 0.02, 0.0)),
)


def face_marks(index):
    return FACES[index % len(FACES)]


def on_mark(mark, x, y):
    kind, cx, cy, rx, ry, turn = mark
    a = math.radians(turn)
    dx, dy = x - cx, y - cy
    u, v = dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)
    if kind == "oval":
        return (u / rx) ** 2 + (v / ry) ** 2 < 1.0
    return abs(u) < rx and abs(v) < ry


def face(index):
    skin = colour(index * 0.173 + 0.08, 0.45, 0.97)
    marks = face_marks(index)

    def pixel(x, y):
        if math.hypot(x - 0.5, y - 0.5) > 0.42:
            return CLEAR
        return DARK if any(on_mark(m, x, y) for m in marks) else skin
    return pixel


def faces_source():
    """The face marks as C++ for the character's heads."""
    lines = ["// Made by tools/skins/make_pictures.py from its face table; do not edit.",
             "// One row per face: its marks, {bar?, x, y, rx, ry, degrees clockwise}",
             "// in picture units (the disc's centre at 0.5, radius 0.42, y down).",
             "static const std::vector<std::vector<FaceMark>> kFaceMarks = {"]
    for marks in FACES:
        lines.append("    {" + ", ".join("{%s, %s}" % ("true" if m[0] == "bar" else "false",
                                                   ", ".join("%rf" % round(float(v), 4) for v in m[1:]))
                                         for m in marks) + "},")
    lines.append("};")
    return ("\n".join(lines) + "\n").encode()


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


def generated():
    """(path under the project, bytes) of every file the tool writes."""
    return [(os.path.join("data", path), data) for path, data in pictures()] + [
        (os.path.join("app", "SkinFaces.inc"), faces_source())]


def write_files(root, files):
    """Writes (path under root, bytes) files that changed; with --check on the
    command line writes nothing and returns 1 when any is out of date."""
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in files:
        full = os.path.join(root, path)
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


def main():
    return write_files(ROOT, generated())


if __name__ == "__main__":
    sys.exit(main())
