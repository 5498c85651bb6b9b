"""Song covers: a 256x256 RGB PNG with a colour pattern of its own per song,
written with zlib and struct only. Flat colour bands keep the files small."""
import colorsys
import math
import struct
import zlib

SIZE = 256
LEVELS = 6  # colour bands between the two colours of a cover

PATTERNS = ("rings", "stripes", "checker", "sunburst", "waves", "dots", "plaid", "diamond")


def _value(pattern, x, y, freq):
    """0..1 for the pixel at (x, y), both in [0, 1)."""
    dx, dy = x - 0.5, y - 0.5
    if pattern == "rings":
        return 0.5 + 0.5 * math.sin(math.hypot(dx, dy) * 2 * math.pi * freq)
    if pattern == "stripes":
        return ((x + y) * freq / 2) % 1.0
    if pattern == "checker":
        cell = (int(x * freq) + int(y * freq)) % 2
        return 0.25 + 0.5 * cell + 0.25 * y
    if pattern == "sunburst":
        return 0.5 + 0.5 * math.sin(math.atan2(dy, dx) * (freq + 4))
    if pattern == "waves":
        return 0.5 + 0.5 * math.sin(2 * math.pi * (y * freq + 0.12 * math.sin(2 * math.pi * x * 2)))
    if pattern == "dots":
        cx, cy = (x * freq) % 1.0 - 0.5, (y * freq) % 1.0 - 0.5
        return 1.0 if math.hypot(cx, cy) < 0.3 else 0.15 + 0.3 * x
    if pattern == "plaid":
        return 0.5 + 0.25 * math.sin(2 * math.pi * x * freq) + 0.25 * math.sin(2 * math.pi * y * freq)
    # diamond
    return ((abs(dx) + abs(dy)) * freq) % 1.0


def _filtered_rows(rows):
    """Each row with the PNG filter (None, Sub, Up) that leaves the smallest
    sum of bytes as signed values, the usual heuristic."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        best = None
        for kind in (0, 1, 2):
            if kind == 0:
                data = row
            elif kind == 1:
                data = bytes((row[i] - (row[i - 3] if i >= 3 else 0)) & 0xFF for i in range(len(row)))
            else:
                data = bytes((row[i] - prev[i]) & 0xFF for i in range(len(row)))
            cost = sum(b if b < 128 else 256 - b for b in data)
            if best is None or cost < best[0]:
                best = (cost, kind, data)
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def make_cover(index):
    """PNG bytes of cover number `index`: pattern, hues and band frequency all
    follow from it, so no two songs share a cover."""
    pattern = PATTERNS[index % len(PATTERNS)]
    hue = (index * 0.61803398875) % 1.0
    c1 = colorsys.hsv_to_rgb(hue, 0.85, 0.95)
    c2 = colorsys.hsv_to_rgb((hue + 0.42) % 1.0, 0.75, 0.35)
    freq = 3 + (index // len(PATTERNS)) % 4 * 2
    palette = []
    for level in range(LEVELS):
        f = level / (LEVELS - 1)
        palette.append(bytes(int(255 * (a * (1 - f) + b * f)) for a, b in zip(c2, c1)))
    rows = []
    for py in range(SIZE):
        y = (py + 0.5) / SIZE
        row = bytearray()
        for px in range(SIZE):
            v = min(0.999, max(0.0, _value(pattern, (px + 0.5) / SIZE, y, freq)))
            row += palette[int(v * LEVELS)]
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(_filtered_rows(rows), 9)) + _chunk(b"IEND", b""))
