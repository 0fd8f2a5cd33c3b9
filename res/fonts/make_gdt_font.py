#!/usr/bin/env python3
"""Makes the GD&T symbol font BKW_GDT2.ttf.

The font is DejaVu Sans (letters, digits, punctuation, Latin-1) renamed to BKW_GDT2, with our own
glyphs for the symbol codes the feature control frames, the annotations and the check texts use.
The symbols are drawn from simple geometry (lines, arcs, rings, arrowheads) and letters of the base
font. The base font's licence text is written beside the font.

    make_gdt_font.py --base /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --out BKW_GDT2.ttf
"""
import argparse
import math
import os
import sys

from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "BKW_GDT2"
VERSION = "Version 1.000"

# Glyph box: the symbols stand on the baseline and reach the capital height; S is the stroke width.
H = 1493
MID = H / 2
S = 150
SIDE = 150  # side bearing on each side
B = 1300    # usual width of a symbol's drawing


class Shape:
    """Closed contours of one glyph: filled ones clockwise, holes counter-clockwise (TrueType's
    non-zero rule then fills the union of the overlapping strokes)."""

    def __init__(self, width=B):
        self.width = width
        self.contours = []   # lists of (x, y)
        self.letters = []    # (glyph name, scale, dx, dy)

    def _add(self, points, clockwise):
        area = 0.0
        for i, (x0, y0) in enumerate(points):
            x1, y1 = points[(i + 1) % len(points)]
            area += x0 * y1 - x1 * y0
        if (area < 0) != clockwise:
            points = list(reversed(points))
        self.contours.append(points)

    def solid(self, points):
        self._add(points, True)

    def hole(self, points):
        self._add(points, False)

    def segment(self, p, q, w=S):
        dx, dy = q[0] - p[0], q[1] - p[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * w / 2, dx / length * w / 2
        self.solid([(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)])

    def disc(self, c, r, n=48):
        self.solid([(c[0] + r * math.cos(2 * math.pi * k / n), c[1] + r * math.sin(2 * math.pi * k / n))
                    for k in range(n)])

    def polyline(self, points, w=S):
        for p, q in zip(points, points[1:]):
            self.segment(p, q, w)
        for p in points[1:-1]:
            self.disc(p, w / 2, 24)

    def ring(self, c, r, w=S, n=72):
        outer = [(c[0] + (r + w / 2) * math.cos(2 * math.pi * k / n), c[1] + (r + w / 2) * math.sin(2 * math.pi * k / n))
                 for k in range(n)]
        inner = [(c[0] + (r - w / 2) * math.cos(2 * math.pi * k / n), c[1] + (r - w / 2) * math.sin(2 * math.pi * k / n))
                 for k in range(n)]
        self.solid(outer)
        self.hole(inner)

    def arc(self, c, r, from_degrees, to_degrees, w=S, n=36):
        angles = [math.radians(from_degrees + (to_degrees - from_degrees) * k / n) for k in range(n + 1)]
        outer = [(c[0] + (r + w / 2) * math.cos(a), c[1] + (r + w / 2) * math.sin(a)) for a in angles]
        inner = [(c[0] + (r - w / 2) * math.cos(a), c[1] + (r - w / 2) * math.sin(a)) for a in reversed(angles)]
        self.solid(outer + inner)

    def outline(self, corners, w=S):
        """A convex polygon drawn as a band of width w centred on its edges."""
        self.solid(_offset(corners, w / 2))
        self.hole(_offset(corners, -w / 2))

    def arrow(self, tail, tip, w=S, head=380, spread=190):
        """A shaft from tail to tip ending in a filled arrowhead at the tip."""
        dx, dy = tip[0] - tail[0], tip[1] - tail[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        base = (tip[0] - ux * head, tip[1] - uy * head)
        self.segment(tail, (tip[0] - ux * head * 0.6, tip[1] - uy * head * 0.6), w)
        self.solid([tip, (base[0] - uy * spread, base[1] + ux * spread), (base[0] + uy * spread, base[1] - ux * spread)])

    def letter(self, name, height, centre):
        """A glyph of the base font scaled to the height (of its drawing) and centred on a point."""
        self.letters.append((name, height, centre))


def _offset(corners, d):
    """The convex polygon with every edge moved outwards by d (inwards for d < 0)."""
    n = len(corners)
    area = sum(corners[i][0] * corners[(i + 1) % n][1] - corners[(i + 1) % n][0] * corners[i][1] for i in range(n))
    sign = 1 if area > 0 else -1  # outward normal of an edge of a counter-clockwise polygon is (dy, -dx)
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = sign * (y1 - y0) / length, sign * -(x1 - x0) / length
        lines.append(((x0 + nx * d, y0 + ny * d), (x1 - x0, y1 - y0)))
    points = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        points.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return points


# ---- The symbols ----

def diameter():
    g = Shape()
    g.ring((B / 2, MID), 560)
    g.segment((B / 2 - 520, MID - 740), (B / 2 + 520, MID + 740))
    return g


def parallelism():
    g = Shape()
    g.segment((150, 0), (650, H))
    g.segment((650, 0), (1150, H))
    return g


def perpendicularity():
    g = Shape()
    g.segment((0, S / 2), (B, S / 2))
    g.segment((B / 2, 0), (B / 2, H))
    return g


def angularity():
    g = Shape(1500)
    top = 1500 * math.tan(math.radians(32))
    g.segment((0, S / 2), (1500, S / 2))
    g.segment((S * 0.4, S / 2), (1500, S / 2 + top))
    return g


def straightness():
    g = Shape()
    g.segment((0, MID), (B, MID))
    return g


def line_profile():
    g = Shape(1500)
    g.arc((750, 300), 750 - S / 2, 0, 180)
    return g


def surface_profile():
    g = Shape(1500)
    g.arc((750, 300), 750 - S / 2, 0, 180)
    g.segment((0, 300), (1500, 300))
    return g


def flatness():
    g = Shape(1500)
    g.outline([(80, 330), (1080, 330), (1420, H - 330), (420, H - 330)])
    return g


def symmetry():
    g = Shape()
    g.segment((0, MID), (B, MID))
    g.segment((260, MID + 400), (B - 260, MID + 400))
    g.segment((260, MID - 400), (B - 260, MID - 400))
    return g


def cylindricity():
    g = Shape(1500)
    r = 480
    g.ring((750, MID), r)
    # Two lines at 65 degrees touching the circle on either side.
    dx, dy = math.cos(math.radians(65)), math.sin(math.radians(65))
    for side in (-1, 1):
        cx, cy = 750 + side * dy * r, MID - side * dx * r
        g.segment((cx - dx * MID / dy, 0), (cx + dx * MID / dy, H))
    return g


def circularity():
    g = Shape()
    g.ring((B / 2, MID), 660)
    return g


def total_runout():
    g = Shape(1500)
    g.arrow((80, S / 2), (80 + 900, S / 2 + 1250))
    g.arrow((560, S / 2), (560 + 900, S / 2 + 1250))
    g.segment((0, S / 2), (700, S / 2))
    return g


def circular_runout():
    g = Shape()
    g.arrow((150, 0), (150 + 1000, 1380))
    return g


def position():
    g = Shape()
    g.ring((B / 2, MID), 420)
    g.segment((0, MID), (B, MID))
    g.segment((B / 2, 0), (B / 2, H))
    return g


def concentricity():
    g = Shape()
    g.ring((B / 2, MID), 660)
    g.ring((B / 2, MID), 300)
    return g


def circled(letter):
    def make():
        g = Shape(1500)
        g.ring((750, MID), 700, 120)
        g.letter(letter, 720, (750, MID))
        return g
    return make


def counterbore():
    g = Shape()
    g.polyline([(120, 1000), (120, S / 2), (B - 120, S / 2), (B - 120, 1000)])
    return g


def countersink():
    g = Shape()
    g.polyline([(60, 1000), (B / 2, 80), (B - 60, 1000)])
    return g


def depth():
    g = Shape()
    g.segment((200, H - S / 2), (B - 200, H - S / 2))
    g.arrow((B / 2, H - S / 2), (B / 2, 0))
    return g


def own_check():
    g = Shape()
    g.outline([(B / 2, 0), (B, MID), (B / 2, H), (0, MID)])
    return g


def hole():
    g = Shape()
    g.ring((B / 2, MID), 540)
    g.disc((B / 2, MID), 130)
    return g


def points_to_objects():
    g = Shape()
    g.segment((0, 300), (B, 300))
    g.disc((B / 2, 300 + S / 2 + 330), 260)
    return g


def thickness():
    g = Shape()
    g.segment((150, S / 2), (B - 150, S / 2))
    g.segment((150, H - S / 2), (B - 150, H - S / 2))
    g.segment((B / 2, 0), (B / 2, H))
    return g


def nominal_thickness():
    g = Shape()
    g.segment((100, S / 2), (B - 100, S / 2))
    g.segment((100, H - S / 2), (B - 100, H - S / 2))
    g.arrow((B / 2, MID), (B / 2, S))
    g.arrow((B / 2, MID), (B / 2, H - S))
    return g


def radial_distance():
    g = Shape()
    g.ring((B / 2, MID), 600)
    g.disc((B / 2, MID), 110)
    a = math.radians(40)
    g.arrow((B / 2, MID), (B / 2 + 525 * math.cos(a), MID + 525 * math.sin(a)), 110, 300, 150)
    return g


def maximum():
    g = Shape()
    g.segment((200, H - S / 2), (B - 200, H - S / 2))
    g.arrow((B / 2, 0), (B / 2, H - S))
    return g


def minimum():
    g = Shape()
    g.segment((200, S / 2), (B - 200, S / 2))
    g.arrow((B / 2, H), (B / 2, S))
    return g


def average():
    g = Shape()
    g.letter("x", 1000, (B / 2, 500))
    g.segment((180, H - S / 2), (B - 180, H - S / 2))
    return g


def root_mean_square():
    g = Shape(1500)
    g.polyline([(20, 620), (180, 700), (420, 60), (680, H - S / 2), (1500, H - S / 2)])
    g.letter("x", 700, (1080, 520))
    return g


def letter(name, height=H):
    def make():
        g = Shape()
        g.letter(name, height, (B / 2, height / 2))
        return g
    return make


# Code -> (glyph name, drawing).
SYMBOLS = {
    226: ("gdt.diameter", diameter),
    227: ("gdt.parallelism", parallelism),
    228: ("gdt.perpendicularity", perpendicularity),
    229: ("gdt.angularity", angularity),
    231: ("gdt.straightness", straightness),
    232: ("gdt.lineprofile", line_profile),
    233: ("gdt.surfaceprofile", surface_profile),
    234: ("gdt.flatness", flatness),
    235: ("gdt.symmetry", symmetry),
    236: ("gdt.cylindricity", cylindricity),
    237: ("gdt.circularity", circularity),
    238: ("gdt.totalrunout", total_runout),
    239: ("gdt.circularrunout", circular_runout),
    241: ("gdt.position", position),
    243: ("gdt.concentricity", concentricity),
    245: ("gdt.regardless", circled("S")),
    246: ("gdt.maximummaterial", circled("M")),
    249: ("gdt.leastmaterial", circled("L")),
    251: ("gdt.projectedzone", circled("P")),
    252: ("gdt.tangentplane", circled("T")),
    162: ("gdt.counterbore", counterbore),
    242: ("gdt.countersink", countersink),
    244: ("gdt.depth", depth),
    # The program's own checks: their mark and kinds.
    163: ("gdt.owncheck", own_check),
    165: ("gdt.hole", hole),
    161: ("gdt.pointstoobjects", points_to_objects),
    230: ("gdt.thickness", thickness),
    # Components, statistics and values of the own checks' tolerance lines.
    0x222B: ("gdt.magnitude", letter("uni0394")),
    0x220F: ("gdt.x", letter("X")),
    0x2211: ("gdt.y", letter("Y")),
    0x2202: ("gdt.z", letter("Z")),
    0x2210: ("gdt.radial", letter("R")),
    0x00AA: ("gdt.theta", letter("theta")),
    0x00BA: ("gdt.phi", letter("phi")),
    0x00B5: ("gdt.holediameter", diameter),
    0x2126: ("gdt.normalangle", angularity),
    0x00AC: ("gdt.maximum", maximum),
    0x00D8: ("gdt.minimum", minimum),
    0x221A: ("gdt.average", average),
    0x0192: ("gdt.rms", root_mean_square),
    0x00C6: ("gdt.nominalthickness", nominal_thickness),
    0x2260: ("gdt.radialdistance", radial_distance),
}

# Kept from the base font: ASCII, Latin-1 and common punctuation (the texts around the symbols).
KEPT = (set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) |
        {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x2030, 0x2212})


def draw_glyph(shape, source_glyphs, source_bounds):
    pen = TTGlyphPen(None)
    for points in shape.contours:
        pen.moveTo((round(points[0][0] + SIDE), round(points[0][1])))
        for x, y in points[1:]:
            pen.lineTo((round(x + SIDE), round(y)))
        pen.closePath()
    for name, height, (cx, cy) in shape.letters:
        x_min, y_min, x_max, y_max = source_bounds[name]
        scale = height / (y_max - y_min)
        dx = cx + SIDE - scale * (x_min + x_max) / 2
        dy = cy - scale * (y_min + y_max) / 2
        source_glyphs[name].draw(TransformPen(pen, (scale, 0, 0, scale, dx, dy)))
    return pen.glyph()


def glyph_bounds(font, name):
    glyph = font["glyf"][name]
    glyph.recalcBounds(font["glyf"])
    return glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax


def rename(font, family=FAMILY, note="GD&T symbols drawn for Veltrane."):
    names = font["name"]
    licence = names.getName(13, 3, 1, 0x409)
    copyright = names.getName(0, 3, 1, 0x409)
    licence_url = names.getName(14, 3, 1, 0x409)
    names.names = []
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(str(copyright) + "\n" + note, 0, *platform)
        names.setName(family, 1, *platform)
        names.setName("Regular", 2, *platform)
        names.setName(family + " " + VERSION, 3, *platform)
        names.setName(family, 4, *platform)
        names.setName(VERSION, 5, *platform)
        names.setName(family, 6, *platform)
        names.setName(str(licence), 13, *platform)
        names.setName(str(licence_url), 14, *platform)
    return str(licence)


def make_font(base_path, out_path):
    source = TTFont(base_path)
    source_glyphs = source.getGlyphSet()
    letters = {name for _, make in SYMBOLS.values() for name, _, _ in make().letters}
    source_bounds = {name: glyph_bounds(source, name) for name in letters}

    font = TTFont(base_path)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    options.drop_tables += ["FFTM", "MATH"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(KEPT - set(SYMBOLS)))
    subsetter.subset(font)

    order = font.getGlyphOrder()
    glyf, hmtx = font["glyf"], font["hmtx"]
    for code, (name, make) in sorted(SYMBOLS.items()):
        shape = make()
        glyph = draw_glyph(shape, source_glyphs, source_bounds)
        glyph.recalcBounds(glyf)
        order.append(name)
        glyf.glyphs[name] = glyph
        hmtx.metrics[name] = (round(shape.width + 2 * SIDE), glyph.xMin)
    font.setGlyphOrder(order)
    glyf.glyphOrder = order

    for table in font["cmap"].tables:
        if table.isUnicode():
            for code, (name, _) in SYMBOLS.items():
                if code <= 0xFFFF or table.format in (12, 13):
                    table.cmap[code] = name
    codes = [code for table in font["cmap"].tables if table.isUnicode() for code in table.cmap]
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(codes)
    os2.usLastCharIndex = min(max(codes), 0xFFFF)
    os2.fsType = 0
    os2.achVendID = "VELT"
    font["head"].fontRevision = 1.0
    font["head"].created = font["head"].modified = 0x7C259DC0  # fixed: the same bytes every build
    if "post" in font:
        font["post"].isFixedPitch = 0

    licence = rename(font)
    font.recalcTimestamp = False
    font.save(out_path)
    stem = os.path.splitext(out_path)[0]
    with open(stem + "-LICENSE.txt", "w", encoding="utf-8") as out:
        out.write("BKW_GDT2 is DejaVu Sans renamed, with GD&T symbol glyphs drawn for Veltrane.\n"
                  "The letters, digits and punctuation come from DejaVu Sans under its licence:\n\n")
        out.write(licence.strip() + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--base", required=True, help="DejaVuSans.ttf")
    parser.add_argument("--out", required=True, help="the font file to write")
    args = parser.parse_args()
    make_font(args.base, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
