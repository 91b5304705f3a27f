"""Weapon pieces: four glint frames, two hurt flashes, and a card picture per weapon.

Pieces are drawn upright with the grip or hinge end at the bottom (or at
the top for the nunchaku sticks, whose chain end is up), centred on the
image centre. Piece ends are listed in PIECE_ENDS for the rig templates.
"""

import math

from svgkit import (INK, OUTLINE, DETAIL, PALETTE, Svg, shade, tint, mix, star_points, ribbon, flash_white,
                    flash_red)

P = PALETTE
STEEL, STEEL_DARK = P["steel"], P["steel_dark"]
WOOD, WOOD_DARK = P["wood"], shade(P["wood"], 0.3)
GOLD = P["gold"]
WRAP = "#2b2b3a"
GLINT_FRAMES = 4


def glint(svg, x, y, size):
    """The travelling sparkle: a thin four-point star with a soft halo."""
    svg.circle(x, y, size * 0.55, "#ffffff", stroke=None, opacity=0.45)
    svg.polygon(star_points(x, y, 4, size, size * 0.18, -90), "#ffffff", stroke=None)


def along(points, t):
    """Point at fraction t of the length of a poly-line."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    target = sum(lengths) * t
    for (a, b), length in zip(zip(points, points[1:]), lengths):
        if target <= length:
            k = target / length if length else 0
            return a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k
        target -= length
    return points[-1]


def wrapped_grip(svg, x, y, w, h, colour=WRAP, under=None):
    """A cloth-wrapped handle with the diamond pattern of a katana grip."""
    under = under or P["snow"]
    svg.rect(x, y, w, h, under, rx=4, stroke=INK, width=OUTLINE)
    step = w * 0.9
    yy = y + 2
    while yy + step <= y + h - 1:
        svg.polygon([(x + 1, yy), (x + w - 1, yy + step / 2), (x + 1, yy + step)], colour, stroke=None)
        svg.polygon([(x + w - 1, yy), (x + 1, yy + step / 2), (x + w - 1, yy + step)], colour, stroke=None,
                    opacity=0.85)
        yy += step
    svg.rect(x, y, w, h, "none", rx=4, stroke=INK, width=OUTLINE)


def wooden_pole(svg, x, y, w, h, wood=WOOD):
    svg.rect(x, y, w, h, wood, rx=w / 2, stroke=None)
    svg.rect(x + w * 0.58, y + 4, w * 0.3, h - 8, shade(wood, 0.22), rx=w * 0.15, stroke=None)
    svg.rect(x, y, w, h, "none", rx=w / 2, stroke=INK, width=OUTLINE)


def band(svg, x, y, w, h, colour=STEEL_DARK):
    svg.rect(x, y, w, h, colour, rx=3, stroke=INK, width=DETAIL)
    svg.line(x + 3, y + h * 0.35, x + w - 3, y + h * 0.35, tint(colour, 0.45), 2)


# ---------------------------------------------------------------- pieces

def katana(svg):
    svg.path("M13,244 L13,34 Q14,12 23,5 Q28,20 28,42 L28,244 Z", STEEL, stroke=None)
    svg.path("M13,244 L13,34 Q14,12 23,5 Q18,22 18,40 L18,244 Z", STEEL_DARK, stroke=None)
    svg.path("M23,236 L23,60 Q23,40 25,30", "none", stroke=tint(STEEL, 0.6), width=2)
    svg.path("M13,244 L13,34 Q14,12 23,5 Q28,20 28,42 L28,244 Z", "none", stroke=INK, width=OUTLINE)
    svg.rect(12, 236, 17, 12, GOLD, rx=2, stroke=INK, width=DETAIL)
    svg.ellipse(20, 252, 16, 6, "#3b3b4c", stroke=INK, width=DETAIL + 1)
    wrapped_grip(svg, 13, 258, 15, 68, colour=WRAP, under=P["crimson"])
    svg.rect(11, 324, 19, 10, "#3b3b4c", rx=4, stroke=INK, width=DETAIL)


def nunchaku_stick(svg):
    wooden_pole(svg, 9, 14, 22, 142, wood="#7a4a2a")
    band(svg, 8, 16, 24, 12, STEEL_DARK)
    for y in (64, 82, 100, 118, 136):
        svg.line(11, y, 29, y + 6, shade("#7a4a2a", 0.45), 2)
    svg.circle(20, 8, 5, "none", stroke=INK, width=6)
    svg.circle(20, 8, 5, "none", stroke=STEEL, width=2.5)


def chain_link(svg, x=12, y=20, horizontal=False):
    rx, ry = (14, 6.5) if horizontal else (6.5, 14)
    svg.ellipse(x, y, rx, ry, "none", stroke=INK, width=8)
    svg.ellipse(x, y, rx, ry, "none", stroke=STEEL, width=3.5)


def chain_piece(svg):
    for x in (6, 26, 46):
        chain_link(svg, x, 12, horizontal=True)


def bo_staff(svg):
    wooden_pole(svg, 10, 4, 20, 472, wood="#9a6a3c")
    for y in (8, 448):
        band(svg, 9, y, 22, 24, "#3b3b4c")
    svg.rect(10, 200, 20, 80, P["crimson"], rx=3, stroke=INK, width=DETAIL)
    for y in range(206, 278, 12):
        svg.line(11, y, 29, y + 6, shade(P["crimson"], 0.35), 2)


def axe(svg):
    wooden_pole(svg, 52, 40, 16, 254)
    wrapped_grip(svg, 52, 226, 16, 60, colour="#3b3b4c", under=P["brown"])
    head = "M56,22 L92,14 Q120,56 92,112 L56,102 Z"
    svg.path(head, STEEL, stroke=None)
    svg.path("M56,22 L74,18 Q84,60 74,106 L56,102 Z", STEEL_DARK, stroke=None)
    svg.path(head, "none", stroke=INK, width=OUTLINE)
    svg.path("M96,26 Q112,60 96,100", "none", stroke=tint(STEEL, 0.65), width=3)
    svg.polygon([(56, 40), (22, 52), (56, 82)], STEEL_DARK, stroke=INK, width=OUTLINE)
    svg.rect(50, 8, 20, 108, "#3b3b4c", rx=5, stroke=INK, width=OUTLINE)


def club(svg):
    body = "M27,300 L21,120 L10,34 Q10,8 35,6 Q60,8 60,34 L49,120 L43,300 Z"
    svg.path(body, "#6b4a34", stroke=None)
    svg.path("M35,300 L35,6 Q60,8 60,34 L49,120 L43,300 Z", shade("#6b4a34", 0.25), stroke=None)
    svg.path(body, "none", stroke=INK, width=OUTLINE)
    for y, xs in ((30, (22, 48)), (58, (18, 35, 52)), (88, (22, 48)), (116, (27, 43))):
        for x in xs:
            svg.polygon([(x - 5, y + 4), (x, y - 6), (x + 5, y + 4)], STEEL, stroke=INK, width=DETAIL - 1)
    band(svg, 20, 134, 30, 12, "#3b3b4c")
    wrapped_grip(svg, 26, 240, 18, 64, colour=WRAP, under=P["crimson"])


def spear(svg):
    wooden_pole(svg, 14, 70, 12, 366, wood="#a0703f")
    wrapped_grip(svg, 14, 340, 12, 80, colour=WRAP, under=P["sand"])
    blade = "M20,4 Q33,36 27,74 L13,74 Q7,36 20,4 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M20,4 Q7,36 13,74 L20,74 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.line(20, 14, 20, 68, tint(STEEL, 0.55), 2)
    svg.rect(12, 72, 16, 12, GOLD, rx=3, stroke=INK, width=DETAIL)
    for dx in (-6, 0, 6):
        svg.polygon(ribbon([(20, 84), (20 + dx * 1.2, 100), (20 + dx * 1.6, 116)], 7, 3), P["red"], stroke=INK,
                    width=2)


def kunai(svg):
    blade = "M20,4 L33,60 L24,92 L16,92 L7,60 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M20,4 L7,60 L16,92 L20,92 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.line(20, 14, 20, 86, tint(STEEL, 0.55), 2)
    wrapped_grip(svg, 14, 92, 12, 44, colour=WRAP, under=P["snow"])
    svg.circle(20, 145, 9, "none", stroke=INK, width=9)
    svg.circle(20, 145, 9, "none", stroke=STEEL_DARK, width=4)


def hammer(svg):
    wooden_pole(svg, 62, 70, 16, 244)
    wrapped_grip(svg, 62, 236, 16, 72, colour="#3b3b4c", under=P["brown"])
    svg.rect(12, 14, 116, 70, STEEL, rx=12, stroke=None)
    svg.rect(12, 52, 116, 32, STEEL_DARK, rx=12, stroke=None)
    svg.rect(12, 14, 116, 70, "none", rx=12, stroke=INK, width=OUTLINE)
    for x in (12, 110):
        svg.rect(x, 10, 18, 78, "#3b3b4c", rx=6, stroke=INK, width=DETAIL + 1)
    svg.line(34, 26, 104, 26, tint(STEEL, 0.6), 3)
    band(svg, 60, 84, 20, 12, "#3b3b4c")


def scythe(svg):
    wooden_pole(svg, 72, 20, 16, 314, wood="#5e4636")
    wrapped_grip(svg, 72, 250, 16, 70, colour=P["crimson"], under="#3b3b4c")
    blade = "M84,24 Q150,18 156,120 Q128,58 84,62 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M84,46 Q130,44 156,120 Q128,58 84,62 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.path("M92,32 Q140,30 150,96", "none", stroke=tint(STEEL, 0.6), width=3)
    band(svg, 70, 20, 20, 48, "#3b3b4c")


def bow(svg):
    limb = "M40,8 Q140,150 40,292 L50,292 Q104,150 50,8 Z"
    svg.path(limb, "#8a4a2a", stroke=None)
    svg.path("M45,10 Q122,150 45,290 L50,292 Q104,150 50,8 Z", shade("#8a4a2a", 0.25), stroke=None)
    svg.path(limb, "none", stroke=INK, width=OUTLINE)
    svg.line(44, 12, 44, 288, "#f4f0e0", 2.5)
    wrapped_grip(svg, 76, 124, 16, 52, colour=WRAP, under=P["crimson"])
    for y in (8, 292):
        svg.circle(45, y, 5, GOLD, stroke=INK, width=DETAIL)


def arrow(svg):
    svg.rect(10, 24, 4, 100, "#c99a5a", stroke=INK, width=DETAIL)
    svg.polygon([(12, 2), (19, 24), (5, 24)], STEEL, stroke=INK, width=DETAIL + 1)
    for dx in (-1, 1):
        svg.polygon([(12, 104), (12 + dx * 9, 114), (12 + dx * 9, 136), (12, 126)], P["red"], stroke=INK,
                    width=DETAIL)


def shuriken(svg):
    svg.polygon(star_points(32, 32, 4, 28, 9, -90), STEEL, stroke=INK, width=OUTLINE - 1)
    svg.polygon(star_points(32, 32, 4, 17, 6, -45), STEEL_DARK, stroke=None)
    svg.circle(32, 32, 6, "#3b3b4c", stroke=INK, width=DETAIL)


# name, size, drawing, glint path (the line the sparkle runs along)
def recoloured(draw, colour_map):
    """The same drawing in other colours: colour_map(colour) gives the new fill or ink, and a
    hurt flash still applies on top."""
    def drawn(svg):
        outer = svg.paint
        svg.paint = lambda c, role: (outer(colour_map(c, role), role) if outer else colour_map(c, role))
        draw(svg)
        svg.paint = outer
    return drawn


def shadowed(colour, role):
    return colour if role == "ink" else mix(colour, "#2a2140", 0.62)


def gilded(colour, role):
    return colour if role == "ink" else mix(colour, GOLD, 0.55)


def voided(colour, role):
    return colour if role == "ink" else mix(colour, "#3a1050", 0.7)


def tanto(svg):
    blade = "M14,118 L14,20 Q16,6 26,4 Q28,40 26,118 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M14,118 L14,20 Q16,6 26,4 Q20,30 20,118 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.rect(10, 116, 20, 10, GOLD, rx=3, stroke=INK, width=DETAIL)
    wrapped_grip(svg, 13, 126, 14, 56, colour=WRAP, under=P["navy"])
    svg.rect(11, 180, 18, 8, "#3b3b4c", rx=3, stroke=INK, width=DETAIL)


def sickle(svg):
    wooden_pole(svg, 13, 40, 14, 108, wood="#8a5a34")
    blade = "M18,42 Q18,4 62,8 Q82,12 88,30 Q62,18 30,40 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M22,38 Q40,20 88,30 Q62,18 30,40 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    band(svg, 12, 34, 16, 12, "#3b3b4c")
    svg.circle(20, 142, 6, "none", stroke=INK, width=7)
    svg.circle(20, 142, 6, "none", stroke=STEEL_DARK, width=3)


def weight(svg):
    svg.circle(30, 34, 24, "#4a4a5c", stroke=None)
    svg.circle(26, 30, 10, tint("#4a4a5c", 0.3), stroke=None)
    svg.circle(30, 34, 24, "none", stroke=INK, width=OUTLINE)
    svg.circle(30, 7, 6, "none", stroke=INK, width=7)
    svg.circle(30, 7, 6, "none", stroke=STEEL_DARK, width=3)


def sai(svg):
    svg.path("M21,4 L25,120 L17,120 Z", STEEL, stroke=INK, width=OUTLINE - 1)
    svg.line(21, 12, 21, 112, tint(STEEL, 0.55), 2)
    for dx in (-1, 1):
        svg.path("M21,122 Q%g,116 %g,84" % (21 + dx * 17, 21 + dx * 15), "none", stroke=INK, width=9)
        svg.path("M21,122 Q%g,116 %g,84" % (21 + dx * 17, 21 + dx * 15), "none", stroke=STEEL, width=4)
    svg.rect(15, 118, 12, 10, GOLD, rx=3, stroke=INK, width=DETAIL)
    wrapped_grip(svg, 15, 128, 12, 56, colour=WRAP, under=P["red"])
    svg.circle(21, 188, 5, GOLD, stroke=INK, width=DETAIL)


def naginata(svg):
    wooden_pole(svg, 16, 110, 12, 326, wood="#6b3f26")
    wrapped_grip(svg, 16, 360, 12, 70, colour=WRAP, under=P["crimson"])
    blade = "M16,112 L16,40 Q20,10 42,4 Q34,40 30,112 Z"
    svg.path(blade, STEEL, stroke=None)
    svg.path("M16,112 L16,40 Q20,10 42,4 Q26,40 23,112 Z", STEEL_DARK, stroke=None)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.rect(12, 108, 20, 12, GOLD, rx=3, stroke=INK, width=DETAIL)
    band(svg, 14, 200, 16, 12, "#3b3b4c")


def boomerang(svg):
    shape = "M10,78 Q8,10 62,8 Q80,10 82,22 Q40,28 34,84 Q22,92 10,78 Z"
    svg.path(shape, "#c08a4a", stroke=None)
    svg.path("M16,76 Q18,22 62,14 Q40,28 34,84 Q24,88 16,76 Z", shade("#c08a4a", 0.25), stroke=None)
    svg.path(shape, "none", stroke=INK, width=OUTLINE)
    for x, y in ((20, 60), (30, 34), (52, 18)):
        svg.circle(x, y, 4, P["red"], stroke=INK, width=2)


def flail_handle(svg):
    wooden_pole(svg, 11, 10, 18, 106, wood="#7a4a2a")
    band(svg, 10, 10, 20, 12, STEEL_DARK)
    wrapped_grip(svg, 11, 60, 18, 50, colour=WRAP, under=P["orange"])


def meteor(svg):
    svg.circle(40, 44, 32, "#5a5a6c", stroke=None)
    svg.circle(34, 38, 13, tint("#5a5a6c", 0.3), stroke=None)
    for a in range(0, 360, 45):
        x, y = 40 + math.cos(math.radians(a)) * 33, 44 + math.sin(math.radians(a)) * 33
        svg.polygon(star_points(x, y, 3, 9, 4, a + 90)[:3] if False else
                    [(40 + math.cos(math.radians(a - 9)) * 30, 44 + math.sin(math.radians(a - 9)) * 30),
                     (40 + math.cos(math.radians(a)) * 40, 44 + math.sin(math.radians(a)) * 40),
                     (40 + math.cos(math.radians(a + 9)) * 30, 44 + math.sin(math.radians(a + 9)) * 30)],
                    STEEL, stroke=INK, width=DETAIL)
    svg.circle(40, 44, 32, "none", stroke=INK, width=OUTLINE)
    svg.circle(40, 8, 6, "none", stroke=INK, width=7)
    svg.circle(40, 8, 6, "none", stroke=STEEL_DARK, width=3)


def nodachi(svg):
    svg.path("M14,322 L14,40 Q15,14 26,5 Q32,24 32,48 L32,322 Z", STEEL, stroke=None)
    svg.path("M14,322 L14,40 Q15,14 26,5 Q20,26 20,46 L20,322 Z", STEEL_DARK, stroke=None)
    svg.path("M26,312 L26,70 Q26,44 28,34", "none", stroke=tint(STEEL, 0.6), width=2)
    svg.path("M14,322 L14,40 Q15,14 26,5 Q32,24 32,48 L32,322 Z", "none", stroke=INK, width=OUTLINE)
    svg.ellipse(23, 328, 18, 6, GOLD, stroke=INK, width=DETAIL + 1)
    wrapped_grip(svg, 15, 334, 16, 80, colour=WRAP, under=P["purple"])
    svg.rect(13, 412, 20, 10, "#3b3b4c", rx=4, stroke=INK, width=DETAIL)


def spirit_staff(svg):
    wooden_pole(svg, 14, 60, 14, 300, wood="#5e4636")
    svg.path("M21,62 Q-2,40 10,14 Q21,0 32,14 Q44,40 21,62 Z", "none", stroke=INK, width=9)
    svg.path("M21,62 Q-2,40 10,14 Q21,0 32,14 Q44,40 21,62 Z", "none", stroke=GOLD, width=4)
    svg.circle(21, 34, 11, P["sky"], stroke=INK, width=DETAIL)
    svg.circle(18, 31, 4, "#ffffff", stroke=None)
    for y in (110, 300):
        band(svg, 13, y, 16, 12, "#3b3b4c")
    for i, y in enumerate((74, 88)):
        svg.polygon(ribbon([(21, y), (10 - i * 3, y + 20), (6 - i * 4, y + 40)], 6, 2), P["sky"], stroke=INK,
                    width=2)


def spirit_wisp(svg):
    svg.circle(20, 20, 17, P["sky"], stroke=None, opacity=0.45)
    svg.circle(20, 20, 11, tint(P["sky"], 0.5), stroke=INK, width=DETAIL)
    svg.circle(17, 17, 4, "#ffffff", stroke=None)


def master_shuriken(svg):
    svg.polygon(star_points(45, 45, 6, 42, 14, -90), STEEL, stroke=INK, width=OUTLINE - 1)
    svg.polygon(star_points(45, 45, 6, 26, 10, -60), STEEL_DARK, stroke=None)
    svg.circle(45, 45, 10, GOLD, stroke=INK, width=DETAIL)
    svg.circle(45, 45, 4, "#3b3b4c", stroke=None)


def bamboo_rod(svg):
    svg.rect(11, 4, 18, 392, "#9cc25a", rx=9, stroke=None)
    svg.rect(21, 8, 6, 384, shade("#9cc25a", 0.22), rx=3, stroke=None)
    svg.rect(11, 4, 18, 392, "none", rx=9, stroke=INK, width=OUTLINE)
    for y in range(44, 396, 58):
        svg.line(11, y, 29, y, shade("#9cc25a", 0.45), 4)


PIECES = {
    "katana": ((40, 340), katana, [(22, 228), (22, 60), (24, 24)]),
    "nunchaku/stick": ((40, 160), nunchaku_stick, [(16, 140), (16, 34)]),
    "bo_staff": ((40, 480), bo_staff, [(16, 440), (16, 40)]),
    "axe": ((120, 300), axe, [(100, 24), (108, 60), (100, 100)]),
    "club": ((70, 320), club, [(30, 230), (26, 130), (22, 30)]),
    "spear": ((40, 440), spear, [(19, 70), (19, 12)]),
    "kunai": ((40, 160), kunai, [(19, 88), (19, 14)]),
    "hammer": ((140, 320), hammer, [(30, 26), (104, 26)]),
    "scythe": ((160, 340), scythe, [(92, 34), (130, 44), (150, 100)]),
    "bow": ((120, 300), bow, [(58, 30), (92, 150), (58, 270)]),
    "bow/arrow": ((24, 140), arrow, [(12, 120), (12, 8)]),
    "shuriken": ((64, 64), shuriken, [(12, 32), (52, 32)]),
    "tanto": ((40, 190), tanto, [(20, 110), (22, 10)]),
    "kusarigama/sickle": ((90, 150), sickle, [(24, 36), (60, 12), (86, 28)]),
    "kusarigama/weight": ((60, 60), weight, [(16, 34), (44, 34)]),
    "sai": ((42, 192), sai, [(21, 110), (21, 10)]),
    "naginata": ((44, 440), naginata, [(22, 104), (38, 8)]),
    "boomerang": ((90, 90), boomerang, [(14, 74), (22, 24), (70, 14)]),
    "meteor_hammer/handle": ((40, 120), flail_handle, [(20, 110), (20, 14)]),
    "meteor_hammer/ball": ((80, 80), meteor, [(16, 44), (64, 44)]),
    "nodachi": ((46, 424), nodachi, [(23, 316), (23, 60), (26, 24)]),
    "spirit_staff": ((42, 364), spirit_staff, [(21, 340), (21, 40)]),
    "spirit_wisp": ((40, 40), spirit_wisp, [(10, 20), (30, 20)]),
    "master_shuriken": ((90, 90), master_shuriken, [(12, 45), (78, 45)]),
    "shadow_katana": ((40, 340), recoloured(katana, shadowed), [(22, 228), (22, 60), (24, 24)]),
    "golden_katana": ((40, 340), recoloured(katana, gilded), [(22, 228), (22, 60), (24, 24)]),
    "void_scythe": ((160, 340), recoloured(scythe, voided), [(92, 34), (130, 44), (150, 100)]),
    "bamboo_rod": ((40, 400), bamboo_rod, [(20, 380), (20, 20)]),
}

# Drawings that only appear on cards.
CARD_ONLY = {"nunchaku/chain": ((60, 24), chain_piece)}

# Where the ends of each piece are, in image pixels (for the rig templates).
PIECE_ENDS = {
    "katana": "tip (23,5), pommel (20,334); guard at y=252",
    "nunchaku/stick": "chain ring (20,8), far end (20,156)",
    "bo_staff": "ends (20,4) and (20,476)",
    "axe": "head top (60,8), grip end (60,294)",
    "club": "head (35,6), grip end (35,304)",
    "spear": "tip (20,4), butt (20,436)",
    "kunai": "tip (20,4), ring (20,145)",
    "hammer": "head top (70,10), grip end (70,314)",
    "scythe": "blade tip (156,120), grip end (80,334)",
    "bow": "limb ends (45,8) and (45,292), grip (84,150)",
    "bow/arrow": "head (12,2), nock (12,136)",
    "shuriken": "centre (32,32)",
}

CARD_BACK = "#33364a"


def card(weapon, pieces):
    """A 300x300 card: the weapon laid diagonally on a round backdrop."""
    svg = Svg(300, 300)
    back = svg.radial([(0, tint(CARD_BACK, 0.35)), (1, CARD_BACK)], 150, 130, 170)
    svg.circle(150, 150, 138, back, stroke=INK, width=OUTLINE + 1)
    svg.circle(150, 150, 118, "none", stroke=tint(CARD_BACK, 0.18), width=4)
    for placement in pieces:
        name, angle, offset = placement[:3]
        (w, h), draw = PIECES[name][:2] if name in PIECES else CARD_ONLY[name]
        scale = placement[3] if len(placement) > 3 else min(2.2, 250.0 / h, 150.0 / w)
        svg.open_group("translate(%g,%g) rotate(%g) scale(%g) translate(%g,%g)" % (
            150 + offset[0], 150 + offset[1], angle, scale, -w / 2, -h / 2))
        draw(svg)
        svg.close_group()
    return svg


CARDS = {
    "katana": [("katana", 45, (0, 0))],
    "nunchaku": [("nunchaku/stick", 28, (-36, 22), 1.1), ("nunchaku/stick", -28, (36, 22), 1.1),
                 ("nunchaku/chain", 0, (0, -60), 0.8)],
    "bo_staff": [("bo_staff", 45, (0, 0))],
    "axe": [("axe", 35, (0, 0))],
    "club": [("club", 40, (0, 0))],
    "spear": [("spear", 45, (0, 0))],
    "kunai": [("kunai", 40, (-22, 0), 1.2), ("kunai", -40, (22, 0), 1.2)],
    "hammer": [("hammer", 35, (0, 0))],
    "scythe": [("scythe", 30, (0, 0))],
    "bow": [("bow", 25, (-10, 0)), ("bow/arrow", 45, (20, 0), 1.3)],
    "shuriken": [("shuriken", 0, (-40, -32), 1.5), ("shuriken", 20, (40, 32), 1.5)],
    "tanto": [("tanto", 40, (0, 0))],
    "kusarigama": [("kusarigama/sickle", 20, (-30, -10), 1.3), ("kusarigama/weight", 0, (60, 60), 1.2),
                   ("nunchaku/chain", 45, (20, 25), 0.9)],
    "sai": [("sai", 35, (-26, 0), 1.1), ("sai", -35, (26, 0), 1.1)],
    "naginata": [("naginata", 45, (0, 0))],
    "boomerang": [("boomerang", 0, (0, 0), 2.2)],
    "meteor_hammer": [("meteor_hammer/handle", 30, (-50, 30), 1.3), ("meteor_hammer/ball", 0, (40, -30), 1.4)],
    "nodachi": [("nodachi", 45, (0, 0))],
    "spirit_staff": [("spirit_staff", 40, (0, 0)), ("spirit_wisp", 0, (60, -60), 1.4)],
    "master_shuriken": [("master_shuriken", 10, (0, 0), 2.2)],
    "shadow_twins": [("shadow_katana", 40, (-20, 0), 0.7), ("shadow_katana", -40, (20, 0), 0.7)],
    "void_scythe": [("void_scythe", 30, (0, 0))],
    "bamboo_rod": [("bamboo_rod", 45, (0, 0))],
    "golden_katana": [("golden_katana", 45, (0, 0))],
}


def piece_svg(outline, paint=None, glint_at=None):
    (w, h), draw, line = outline
    svg = Svg(w, h, paint)
    draw(svg)
    if glint_at is not None:
        x, y = along(line, glint_at)
        glint(svg, x, y, min(16, w * 0.45) if w < 60 else 18)
    return svg


def build_piece(root, name, outline):
    """Glint frames and the two hurt flashes of one piece."""
    folder = "weapons/%s/" % name
    for frame in range(GLINT_FRAMES):
        piece_svg(outline, glint_at=(frame + 0.5) / GLINT_FRAMES).save(root, folder + "frame_%d" % frame)
    piece_svg(outline, paint=flash_white).save(root, folder + "hurt")
    piece_svg(outline, paint=flash_red).save(root, folder + "hurt_2")


def build(root):
    for name, outline in PIECES.items():
        build_piece(root, name, outline)
    for paint, suffix in ((None, ""), (flash_white, "_hurt")):
        chain = Svg(24, 40, paint)
        chain_link(chain)
        chain.save(root, "weapons/nunchaku/chain" + suffix)
    for weapon, pieces in CARDS.items():
        card(weapon, pieces).save(root, "weapons/%s/card" % weapon)
