"""Pictures of the interface: rounded panels and buttons, stars, hearts, the
skill gauge, the pause and play icons, coins, the hit and miss tips, the hall's
tab icons, the start hint's arrows, the result screens' slider and the award card's back, the skin
reveal's banner and band. Flat shapes in the palette of docs/LOOK.md, RGBA,
anti-aliased by 4 x 4 samples a pixel.

Pictures meant to be tinted by their image's colour are drawn white (grey
where they should come out darker); the others carry their own colours and
are shown by a white image.

    python3 tools/art/make_ui_pictures.py          # writes data/UiArt/
    python3 tools/art/make_ui_pictures.py --check  # exits 1 when a file is out of date
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "skins"))
from make_pictures import png, write_files  # noqa: E402  (one PNG writer for every picture tool)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "UiArt")

# The palette (docs/LOOK.md), as floats.
def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


NIGHT = rgb("#0E0A26")
INK = rgb("#1A1A2E")
GOLD = rgb("#FAC02E")
GOLD_LIGHT = rgb("#FFD933")
GOLD_DARK = rgb("#B87A12")
CYAN = rgb("#33D9FF")
HEART = rgb("#FF3D5E")
HEART_DARK = rgb("#B3123A")
MISS = rgb("#E61F2E")
SLATE = rgb("#5C6080")
WHITE = (1.0, 1.0, 1.0)
SAMPLES = 4


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp01(v):
    return max(0.0, min(1.0, v))


# Signed distances in pixels: negative inside.
def round_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def disc(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, a, b):
    """Distance from the segment a-b (no inside)."""
    ex, ey = b[0] - a[0], b[1] - a[1]
    wx, wy = px - a[0], py - a[1]
    t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
    return math.hypot(wx - ex * t, wy - ey * t)


def polygon(px, py, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > py) != (by > py) and px < ax + (py - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gold(L, d, rim, t):
    """A gold shape at distance d: a dark rim `rim` pixels wide round a body
    lit at the top (t 0) and deeper below (t 1)."""
    L.over(d, GOLD_DARK)
    L.over(d + rim, mix(GOLD_LIGHT, GOLD, t))


def play_mark(x, y, cx, cy, s):
    """A play triangle pointing right, s its half height."""
    return polygon(x, y, [(cx - s * 0.7, cy - s), (cx - s * 0.7, cy + s), (cx + s, cy)])


def heart(px, py, cx, cy, size):
    # A square turned 45 degrees, its tip down, with a disc on each upper side.
    s = size / 1.72
    x, y = (px - cx) / s, (py - cy) / s + 0.12
    k = 1 / math.sqrt(2)
    c = 0.9 - k  # the square's centre, its lower corner at y = 0.9
    u, v = (x + (y - c)) * k, ((y - c) - x) * k
    body = max(abs(u), abs(v)) - 0.5
    lobes = min(math.hypot(x + k / 2, y - c + k / 2), math.hypot(x - k / 2, y - c + k / 2)) - 0.5
    return min(body, lobes) * s


class Layers:
    """One sample's colour: shapes painted back to front, each over the last."""

    def __init__(self):
        self.colour = [0.0, 0.0, 0.0]
        self.alpha = 0.0

    def over(self, d, colour, alpha=1.0):
        if d >= 0 or alpha <= 0:
            return
        a = alpha
        na = a + self.alpha * (1 - a)
        if na <= 0:
            return
        self.colour = [(c * a + o * self.alpha * (1 - a)) / na for c, o in zip(colour, self.colour)]
        self.alpha = na

    def rgba(self):
        return tuple(self.colour) + (self.alpha,)


def picture(w, h, paint):
    """(w, h, pixel) for the PNG writer; paint(x, y, layers) in pixels."""
    rows = []
    for py in range(h):
        row = []
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    layers = Layers()
                    paint(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, layers)
                    r, g, b, a = layers.rgba()
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            if a > 0:
                c = tuple(int(round(clamp01(v / acc[3]) * 255)) for v in acc[:3])
            else:
                c = (255, 255, 255)
            row.append(c + (int(round(a * 255)),))
        rows.append(row)

    def pixel(x, y):
        return rows[min(h - 1, int(y * h))][min(w - 1, int(x * w))]

    return w, h, pixel


# --- Panels and buttons: white, tinted by their image. Sliced: the corners
# keep their size (the borders are in foundation/UiArt.cpp).

def rounded(size, radius, rim):
    def paint(x, y, L):
        c = size / 2
        d = round_box(x, y, c, c, c - 0.5, c - 0.5, radius)
        # A light top and a darker foot, and a brighter rim, so a flat colour
        # reads as a raised shape.
        shade = 1.0 - 0.16 * clamp01((y - c * 0.6) / (size * 0.7))
        L.over(d, (shade, shade, shade))
        if rim:
            L.over(max(d, -(d + rim)), WHITE, 0.9)
    return picture(size, size, paint)


def bar():
    # A band across the screen: its top edge lit, its body quiet.
    w, h = 16, 48

    def paint(x, y, L):
        shade = 0.92 - 0.12 * (y / h)
        L.over(-1, (shade, shade, shade))
        if y < 3:
            L.over(-1, WHITE, 0.9)
    return picture(w, h, paint)


# --- Stars and hearts, in their own colours.

def star(lit, size=96):
    def paint(x, y, L):
        c = size / 2
        pts = star_points(c, c + size * 0.03, size * 0.47, size * 0.2)
        d = polygon(x, y, pts)
        if lit:
            gold(L, d, size * 0.05, (y - c * 0.4) / size * 1.4)
            # A highlight on the upper left.
            L.over(max(d + size * 0.05, disc(x, y, c - size * 0.1, c - size * 0.12, size * 0.13)), WHITE, 0.55)
        else:
            L.over(d, SLATE, 0.85)
            L.over(d + size * 0.05, NIGHT, 0.8)
    return picture(size, size, paint)


def star_tinted(size=128):
    # White, for a star lit by its image's colour: the result screens' badges
    # go from slate to gold that way.
    def paint(x, y, L):
        c = size / 2
        d = polygon(x, y, star_points(c, c + size * 0.03, size * 0.47, size * 0.2))
        L.over(d, (0.62, 0.62, 0.62))
        L.over(d + size * 0.05, mix(WHITE, (0.86, 0.86, 0.86), (y - c * 0.4) / size * 1.4))
        L.over(max(d + size * 0.05, disc(x, y, c - size * 0.1, c - size * 0.12, size * 0.13)), WHITE, 0.7)
    return picture(size, size, paint)


def heart_picture(style, size=80):
    def paint(x, y, L):
        c = size / 2
        d = heart(x, y, c, c + size * 0.02, size * 0.86)
        if style == "full":
            L.over(d, HEART_DARK)
            L.over(d + size * 0.05, mix(HEART, HEART_DARK, (y - c * 0.5) / size))
            L.over(max(d + size * 0.05, disc(x, y, c - size * 0.2, c - size * 0.14, size * 0.1)), WHITE, 0.6)
        else:  # an outline, for a favourite not chosen
            L.over(max(d, -(d + size * 0.08)), (0.72, 0.74, 0.85))
    return picture(size, size, paint)


# --- The run's buttons and gauges.

def gauge(size=128):
    # The skill gauge: a gold disc with a sword across it, filled radially.
    def paint(x, y, L):
        c = size / 2
        d = disc(x, y, c, c, c - 1)
        gold(L, d, size * 0.06, y / size)
        # A blade from lower left to upper right, and its guard.
        u, v = ((x - c) - (y - c)) / math.sqrt(2), ((x - c) + (y - c)) / math.sqrt(2)
        blade = max(abs(v) - size * 0.06 * (1 - clamp01((u + size * 0.1) / (size * 0.5)) * 0.6),
                    abs(u - size * 0.08) - size * 0.3)
        L.over(blade, WHITE, 0.95)
        guard = max(abs(u + size * 0.22) - size * 0.025, abs(v) - size * 0.15)
        L.over(guard, INK, 0.9)
        grip = max(abs(v) - size * 0.03, abs(u + size * 0.3) - size * 0.08)
        L.over(grip, INK, 0.9)
    return picture(size, size, paint)


def round_icon(kind, size=96):
    # A dark round button with a white sign: pause bars, a play triangle or a back arrow.
    def paint(x, y, L):
        c = size / 2
        d = disc(x, y, c, c, c - 1)
        L.over(d, WHITE, 0.85)
        L.over(d + size * 0.05, INK, 0.9)
        if kind == "pause":
            for ox in (-0.13, 0.13):
                L.over(round_box(x, y, c + ox * size, c, size * 0.06, size * 0.2, size * 0.03), WHITE)
        elif kind == "back":
            # An arrow pointing left: its head and its shaft.
            s = size * 0.2
            L.over(polygon(x, y, [(c - s * 1.1, c), (c - s * 0.05, c - s), (c - s * 0.05, c + s)]), WHITE)
            L.over(round_box(x, y, c + s * 0.4, c, s * 0.5, s * 0.3, s * 0.08), WHITE)
        else:
            s = size * 0.2
            L.over(play_mark(x, y, c, c, s), WHITE)
    return picture(size, size, paint)


def ring(size=128):
    # The revive countdown, white (its image tints it), filled radially.
    def paint(x, y, L):
        c = size / 2
        d = disc(x, y, c, c, c - 1)
        L.over(max(d, -(d + size * 0.1)), WHITE)
        L.over(max(d + size * 0.1, -(d + size * 0.14)), WHITE, 0.25)
    return picture(size, size, paint)


def video(w=80, h=60):
    # The revive button's sign: a watch-to-continue screen with a play mark.
    def paint(x, y, L):
        d = round_box(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 4, 9)
        L.over(d, WHITE)
        s = h * 0.18
        cx, cy = w / 2, h / 2
        L.over(play_mark(x, y, cx, cy, s), INK)
    return picture(w, h, paint)


def coin(size=64):
    def paint(x, y, L):
        c = size / 2
        d = disc(x, y, c, c, c - 1)
        gold(L, d, size * 0.08, y / size)
        L.over(max(d + size * 0.2, -(d + size * 0.26)), GOLD_DARK, 0.7)
        L.over(round_box(x, y, c, c, size * 0.05, size * 0.16, size * 0.04), GOLD_DARK, 0.8)
    return picture(size, size, paint)


def coin_pill(w=208, h=72):
    # The coins won at the finish: an ink pill, its rim gold, a coin at its left.
    def paint(x, y, L):
        d = round_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, h / 2 - 1)
        L.over(d, GOLD)
        L.over(d + 3, INK, 0.92)
        r = h * 0.32
        cx, cy = h / 2, h / 2
        dc = disc(x, y, cx, cy, r)
        gold(L, dc, 3, (y - cy + r) / (2 * r))
        L.over(round_box(x, y, cx, cy, 2.5, r * 0.45, 2), GOLD_DARK, 0.8)
    return picture(w, h, paint)


def tip(colour, w=256, h=72):
    # The hit and miss tips: a soft streak of light behind the words, fading
    # at both ends, with a bright thread along it. No box.
    def paint(x, y, L):
        u, v = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
        along = clamp01(1 - abs(u) ** 2.2)
        across = math.exp(-(v / 0.5) ** 2)
        L.over(-1, colour, 0.55 * along * across)
        for line in (-0.72, 0.72):
            thread = math.exp(-((v - line) / 0.06) ** 2) * clamp01(1 - abs(u) ** 1.5)
            L.over(-1, mix(colour, WHITE, 0.5), 0.8 * thread)
    return picture(w, h, paint)


# --- The hall's tab bar: each tab's picture shows its sign dimly (the tab
# not chosen); the chosen one is clear and its bright icon grows above.

def sign(kind, x, y, cx, cy, s):
    """Signed distance of a tab's sign, s its half size."""
    if kind == "music":  # a pair of quavers
        heads = min(disc(x, y, cx - s * 0.45, cy + s * 0.55, s * 0.3), disc(x, y, cx + s * 0.55, cy + s * 0.4, s * 0.3))
        stems = min(round_box(x, y, cx - s * 0.19, cy - s * 0.05, s * 0.07, s * 0.6, 1),
                    round_box(x, y, cx + s * 0.81, cy - s * 0.2, s * 0.07, s * 0.6, 1))
        beam = polygon(x, y, [(cx - s * 0.26, cy - s * 0.66), (cx + s * 0.88, cy - s * 0.81),
                              (cx + s * 0.88, cy - s * 0.5), (cx - s * 0.26, cy - s * 0.35)])
        return min(heads, stems, beam)
    if kind == "shop":  # a bag with a handle
        body = round_box(x, y, cx, cy + s * 0.25, s * 0.75, s * 0.6, s * 0.15)
        handle = disc(x, y, cx, cy - s * 0.35, s * 0.42)
        handle = max(handle, -(handle + s * 0.14), y - (cy - s * 0.2))
        return min(body, handle)
    # a gear
    a = math.atan2(y - cy, x - cx)
    r = math.hypot(x - cx, y - cy)
    teeth = s * (0.72 + 0.18 * clamp01(math.cos(a * 8) * 3))
    return max(r - teeth, -(r - s * 0.3))


def tab(kind, w=170, h=90):
    def paint(x, y, L):
        d = round_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 14)
        L.over(d, (0.22, 0.24, 0.42), 0.55)
        # Where the tab's icon stands, 10 points above the middle of 180.
        L.over(sign(kind, x, y, w / 2, h / 2 - 5, 27), (0.45, 0.47, 0.6), 0.9)
    return picture(w, h, paint)


def tab_icon(kind, size=100):
    # The chosen tab's icon, white: its image tints it.
    def paint(x, y, L):
        L.over(sign(kind, x, y, size / 2, size / 2, size * 0.45), WHITE)
    return picture(size, size, paint)


def arrow(way, size=48):
    # An arrow, white (its image tints it): a bonus going up or down.
    def paint(x, y, L):
        c = size / 2
        # Drawn pointing up in (u, v), flipped for down.
        u, v = (x, y) if way == "up" else (x, size - y)
        head = polygon(u, v, [(c, c - size * 0.4), (c + size * 0.36, c - size * 0.02), (c - size * 0.36, c - size * 0.02)])
        shaft = round_box(u, v, c, c + size * 0.18, size * 0.12, size * 0.22, 2)
        L.over(min(head, shaft), WHITE)
    return picture(size, size, paint)


def chevron(way, w=56, h=72):
    # The start hint's arrows, white (their image tints and fades them): two
    # strokes meeting at a tip on the side the finger should go.
    left = way == "left"
    tip = ((0.2 if left else 0.58) * h, 0.5 * h)
    back = (0.58 if left else 0.2) * h
    a, b = (back, 0.12 * h), (back, 0.88 * h)

    def paint(x, y, L):
        L.over(min(segment(x, y, a, tip), segment(x, y, tip, b)) - 0.09 * h, WHITE)
    return picture(w, h, paint)


# --- The result screens' slider and the award card.

def line(colour, w=32, h=12):
    # A segment of the gift bar, rounded across, filled from the left.
    def paint(x, y, L):
        v = abs(y - h / 2) / (h / 2)
        L.over(-1, mix(colour, WHITE, 0.25 * (1 - v)), clamp01((1 - v) * 3))
    return picture(w, h, paint)


def point(lit, size=64):
    # A win on the gift bar: a gold dot when collected, a slate one to come.
    def paint(x, y, L):
        c = size / 2
        d = disc(x, y, c, c, c * 0.62)
        if lit:
            gold(L, d, 4, y / size)
            L.over(disc(x, y, c - size * 0.08, c - size * 0.1, size * 0.08), WHITE, 0.8)
        else:
            L.over(d, SLATE)
            L.over(d + 5, NIGHT, 0.9)
    return picture(size, size, paint)


def gift(lit, w=100, h=106):
    # The gift at the bar's end: a box with a ribbon, gold once won.
    body, dark = (GOLD, GOLD_DARK) if lit else (SLATE, rgb("#35385A"))
    ribbon = rgb("#FF3D5E") if lit else rgb("#8A8DAA")

    def paint(x, y, L):
        lid = round_box(x, y, w / 2, h * 0.42, w * 0.44, h * 0.1, 5)
        box = round_box(x, y, w / 2, h * 0.7, w * 0.37, h * 0.22, 6)
        shape = min(lid, box)
        L.over(shape, dark)
        L.over(box + 3, body)
        L.over(lid + 3, mix(body, WHITE, 0.25))
        L.over(max(shape + 3, abs(x - w / 2) - w * 0.07), ribbon)
        for side in (-1, 1):
            bow = disc(x, y, w / 2 + side * w * 0.14, h * 0.24, w * 0.12)
            L.over(max(bow, -(bow + w * 0.06)), ribbon)
        if lit:
            L.over(max(box + 3, disc(x, y, w * 0.3, h * 0.58, w * 0.08)), WHITE, 0.5)
    return picture(w, h, paint)


def card_back(w=96, h=128):
    # The face-down award card: a violet back with a gold rim and a diamond.
    violet, deep = rgb("#6A3FD9"), rgb("#2C1C6E")

    def paint(x, y, L):
        d = round_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 12)
        L.over(d, GOLD)
        L.over(d + 4, mix(violet, deep, y / h))
        # A lattice of faint diagonals, then the gold diamond in the middle.
        if (int((x + y) / 12) + int((x - y + 200) / 12)) % 2 == 0:
            L.over(d + 8, WHITE, 0.06)
        diamond = abs(x - w / 2) / (w * 0.22) + abs(y - h / 2) / (h * 0.2) - 1
        L.over(diamond * w * 0.15, GOLD_LIGHT)
        L.over(diamond * w * 0.15 + 5, deep, 0.8)
    return picture(w, h, paint)


# --- The skin reveal: a ribbon banner for the name and a soft band of light.

def banner(w=256, h=72):
    # The ribbon over a new skin, three stars across it: the news without words.
    def paint(x, y, L):
        notch = 18
        # A ribbon with cut tails at both ends.
        body = polygon(x, y, [(1, 4), (w - 1, 4), (w - 1 - notch, h / 2), (w - 1, h - 4), (1, h - 4), (1 + notch, h / 2)])
        gold(L, body, 4, y / h)
        L.over(max(body + 4, abs(y - 12) - 2), WHITE, 0.45)
        for cx, r in ((w / 2, h * 0.36), (w / 2 - 56, h * 0.24), (w / 2 + 56, h * 0.24)):
            d = polygon(x, y, star_points(cx, h / 2 + 1, r, r * 0.45))
            L.over(d, GOLD_DARK)
            L.over(d + 2, WHITE)
    return picture(w, h, paint)


def light_band(w=64, h=64):
    # White, so the band takes its image's colour: bright along its middle,
    # gone at its edges and its ends.
    def paint(x, y, L):
        u, v = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
        L.over(-1, WHITE, 0.6 * math.exp(-(v / 0.35) ** 2) * clamp01(1 - abs(u) ** 3))
    return picture(w, h, paint)


PICTURES = {
    "round": rounded(64, 22, 0),
    "panel": rounded(64, 26, 3),
    "bar": bar(),
    "star": star(True),
    "star_off": star(False),
    "star_white": star_tinted(),
    "heart": heart_picture("full"),
    "heart_line": heart_picture("line"),
    "gauge": gauge(),
    "pause": round_icon("pause"),
    "play": round_icon("play"),
    "back": round_icon("back"),
    "ring": ring(),
    "video": video(),
    "coin": coin(),
    "coin_pill": coin_pill(),
    "tip_hit": tip(CYAN),
    "tip_miss": tip(MISS),
    "tab_music": tab("music"),
    "tab_shop": tab("shop"),
    "tab_set": tab("set"),
    "icon_music": tab_icon("music"),
    "icon_shop": tab_icon("shop"),
    "icon_set": tab_icon("set"),
    "arrow_up": arrow("up"),
    "arrow_down": arrow("down"),
    "chevron_left": chevron("left"),
    "chevron_right": chevron("right"),
    "line_on": line(GOLD),
    "line_off": line(SLATE),
    "point_on": point(True),
    "point_off": point(False),
    "gift": gift(True),
    "gift_off": gift(False),
    "card_back": card_back(),
    "banner": banner(),
    "light_band": light_band(),
}


def main():
    return write_files(OUT, [(name + ".png", png(w, h, pixel)) for name, (w, h, pixel) in PICTURES.items()])


if __name__ == "__main__":
    sys.exit(main())
