"""The ninja suits: a six-frame body loop, two hurt flashes and a wardrobe portrait.

Body image: 200x360 px (2.0 x 3.6 m), centre (100, 180). The capsule body
spans x 20..180 and y 10..350. The fist, where the weapon hinge sits, is at
(170, 160): 0.7 m right of and 0.2 m above the centre. Facing right.
"""

import math
from collections import namedtuple

from svgkit import (INK, OUTLINE, DETAIL, PALETTE, Svg, shade, tint, ribbon, rounded_rect_path,
                    point_on_circle, flash_white, flash_red, star_points)

WIDTH, HEIGHT = 200, 360
FIST = (170, 160)
HEAD = (100, 90, 80)        # centre and radius of the capsule's top cap
FRAMES = 6

P = PALETTE

# Each suit: main colour, face colour inside the eye opening, headband,
# belt, feet, gloves, eye colour, number of headband tails and accessories.
SUITS = [
    dict(name="classic", suit="#393946", face=P["skin"], band=P["red"], belt="#26262f", feet="#26262f",
         glove="#393946", eye=INK, tails=2, extras=["plate"], backdrop=P["red"]),
    dict(name="azure", suit=P["blue"], face=P["skin"], band=P["snow"], belt=P["navy"], feet=P["navy"],
         glove=P["navy"], eye=INK, tails=2, tail_length=1.25, extras=["sash"], sash=P["snow"],
         backdrop=P["sky"]),
    dict(name="jade", suit=P["green"], face=P["skin"], band=P["yellow"], belt="#2a6b3d", feet="#2a6b3d",
         glove="#2a6b3d", eye=INK, tails=2, extras=["scarf"], scarf=P["orange"], backdrop=P["lime"]),
    dict(name="crimson", suit=P["red"], face=P["skin"], band="#2b2b3a", belt=P["gold"], feet=P["crimson"],
         glove=P["crimson"], eye=INK, tails=2, extras=["plate"], plate=P["gold"], backdrop=P["orange"]),
    dict(name="frost", suit="#eef2f8", face=P["skin"], band=P["sky"], belt="#9fb6cf", feet="#9fb6cf",
         glove="#c9d6e6", eye=P["navy"], tails=2, extras=["scarf"], scarf=P["sky"], backdrop=P["blue"]),
    dict(name="oni", suit="#7c1f2c", face="#d95a4a", band="#2b2b3a", belt=P["gold"], feet="#4d1320",
         glove="#4d1320", eye=P["yellow"], tails=2, extras=["horns"], backdrop=P["crimson"]),
    dict(name="ronin", suit="#7a5a3f", face=P["skin"], band="#2b2b3a", belt="#4a3424", feet="#4a3424",
         glove="#4a3424", eye=INK, tails=0, extras=["kasa", "sash"], sash=P["crimson"], backdrop=P["sand"]),
    dict(name="cyber", suit="#6f7a8c", face="#2b2b3a", band=P["teal"], belt="#3b4352", feet="#3b4352",
         glove="#3b4352", eye=P["teal"], tails=2, extras=["goggles", "shoulder"], backdrop=P["teal"]),
    dict(name="nomad", suit=P["sand"], face=P["skin_dark"], band=P["orange"], belt=P["brown"],
         feet=P["brown"], glove=P["brown"], eye=INK, tails=2, extras=["mouth_scarf"], scarf=P["orange"],
         backdrop=P["orange"]),
    dict(name="royal", suit=P["purple"], face=P["skin"], band=P["gold"], belt=P["gold"], feet="#4b2c80",
         glove="#4b2c80", eye=INK, tails=2, extras=["armour", "shoulder", "crest"], plate=P["gold"], backdrop=P["violet"]),
    dict(name="blaze", suit=P["orange"], face=P["skin"], band=P["yellow"], belt=P["red"], feet=P["crimson"],
         glove=P["crimson"], eye=INK, tails=3, extras=["sash"], sash=P["red"], backdrop=P["yellow"]),
    dict(name="ghost", suit="#cfc8ec", face="#2b2b45", band=P["violet"], belt="#9d92cf", feet="#9d92cf",
         glove="#b5acdf", eye="#7ff0ff", tails=2, tail_length=1.3, extras=["glow_eyes"], backdrop=P["navy"]),
    dict(name="hornet", suit=P["yellow"], face=P["skin"], band="#2b2b3a", belt="#2b2b3a", feet="#2b2b3a",
         glove="#2b2b3a", eye=INK, tails=2, extras=["stripes", "antennae"], backdrop=P["gold"]),
    dict(name="panda", suit=P["snow"], face=P["snow"], band=P["green"], belt="#2b2b3a", feet="#2b2b3a",
         glove="#2b2b3a", eye=INK, tails=2, extras=["ears", "patches", "belly"], backdrop=P["green"]),
    dict(name="bone", suit="#2b2b3a", face="#efe8d6", band=P["violet"], belt="#4a3f66", feet="#1f1f2a",
         glove="#efe8d6", eye=P["red"], tails=2, extras=["skull"], backdrop=P["purple"]),
]

# The training dummy of the first fight: straw bound with rope, stitched on a post of the dojo.
DUMMY = dict(name="dummy", suit=P["sand"], face="#f3e2b8", band=P["brown"], belt=P["brown"], feet=P["wood"],
             glove=P["wood"], eye=INK, tails=0, extras=["stripes"], stripe=P["wood"], backdrop=P["wood"])


def head_edge_x(y):
    """Left and right x of the head cap at height y."""
    cx, cy, r = HEAD
    dy = min(abs(y - cy), r)
    half = math.sqrt(r * r - dy * dy) if y < cy else r
    return cx - half, cx + half


def body_edge_x(y):
    """Left and right x of the capsule body at height y (both caps)."""
    if y < 90:
        return head_edge_x(y)
    dy = max(0, y - 270)
    half = math.sqrt(max(80 * 80 - dy * dy, 0))
    return 100 - half, 100 + half


def body_band(y0, y1, steps=6):
    """A horizontal band across the body that hugs its outline."""
    left = [(body_edge_x(y0 + (y1 - y0) * k / steps)[0], y0 + (y1 - y0) * k / steps) for k in range(steps + 1)]
    right = [(body_edge_x(y)[1], y) for _, y in left]
    return left + right[::-1]


# ---------------------------------------------------------------- parts

BODY = rounded_rect_path(20, 10, 160, 340, 80)


def body_shell(svg, suit):
    svg.path(BODY, suit["suit"], stroke=None)
    # the back (left) side in the darker tone
    svg.path("M100,10 A80,80 0 0 0 20,90 V270 A80,80 0 0 0 100,350 "
             "C62,338 48,290 48,200 C48,110 60,32 100,10 Z", shade(suit["suit"], 0.22), stroke=None)


def feet(svg, suit):
    for cx in (68, 132):
        svg.ellipse(cx, 340, 30, 13, suit["feet"], stroke=INK, width=OUTLINE)


def belt(svg, suit, bob):
    y = 238 + bob
    svg.polygon(body_band(y, y + 18), suit["belt"], stroke=INK, width=DETAIL)
    svg.rect(136, y - 2, 20, 22, shade(suit["belt"], 0.2), rx=4, stroke=INK, width=DETAIL)
    knot_tail = [(146, y + 18), (150, y + 34), (143, y + 46)]
    svg.polygon(ribbon(knot_tail, 10, 6), suit["belt"], stroke=INK, width=DETAIL)


def face_opening(svg, suit):
    svg.rect(78, 68, 96, 44, suit["face"], rx=18, stroke=INK, width=DETAIL)


def eye(svg, x, y, colour, look):
    """One eye. Looks: open, glow (a lit eye), pained (squeezed shut), closed, empty."""
    inner = x > 130          # the eye nearer the front
    if look == "empty":
        return
    if look == "pained":
        svg.polyline([(x + 9, y - 7), (x - 6, y + 1), (x + 9, y + 8)] if inner else
                     [(x - 9, y - 7), (x + 6, y + 1), (x - 9, y + 8)], INK, 4)
        return
    if look == "closed":
        svg.path("M%g,%g Q%g,%g %g,%g" % (x - 12, y + 1, x, y + 8, x + 12, y + 1), "none", stroke=INK, width=4)
        return
    # almond eye with a hard brow that slants down towards the middle of the face
    glow = look == "glow"
    lid = (y - 8, y - 2) if not inner else (y - 2, y - 8)
    svg.path("M%g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        x - 13, lid[0], x + 13, lid[1], x + 12, y + 9, x, y + 9, x - 12, y + 9, x - 13, lid[0]),
        colour if glow else "#ffffff", stroke=INK, width=DETAIL)
    if glow:
        svg.circle(x + 2, y + 2, 3.5, "#ffffff", stroke=None)
    else:
        svg.circle(x + 3, y + 3, 5.5, colour, stroke=None)
        svg.circle(x + 5, y + 1, 1.8, "#ffffff", stroke=None)
    svg.line(x - 15, lid[0] - 1, x + 15, lid[1] - 1, INK, 4)


EYES = ((120, 90), (154, 90))


def eyes(svg, suit, look):
    if look == "open" and ("glow_eyes" in suit["extras"] or "skull" in suit["extras"]):
        look = "glow"
    for x, y in EYES:
        eye(svg, x, y, suit["eye"], look)


def headband(svg, suit, phase):
    top, bottom = 44, 64
    l1, r1 = head_edge_x(top)
    l2, r2 = head_edge_x(bottom)
    band = suit["band"]
    svg.path("M%g,%g Q100,%g %g,%g L%g,%g Q100,%g %g,%g Z" % (
        l1, top, top + 6, r1, top, r2, bottom, bottom + 6, l2, bottom), band, stroke=INK, width=OUTLINE)
    svg.path("M%g,%g Q100,%g %g,%g" % (l1 + 6, top + 7, top + 12, r1 - 4, top + 7), "none",
             stroke=tint(band, 0.35), width=4)
    tails(svg, band, suit["tails"], suit.get("tail_length", 1.0), phase)


def tails(svg, colour, count, length, phase):
    if count == 0:
        return
    knot = (30, 56)
    for i in range(count):
        line = []
        reach = (70 + 22 * i) * length * (1.0 - 0.18 * i)
        for k in range(7):
            t = k / 6.0
            wave = 7 * t * math.sin(2 * math.pi * (phase - t * 0.9) + i * 1.7)
            x = knot[0] - 20 * t - wave * 0.9 + 4 * i * t
            y = knot[1] + reach * t + wave * 0.4
            line.append((max(x, 5), y))
        svg.polygon(ribbon(line, 15, 7), colour if i % 2 == 0 else shade(colour, 0.15), stroke=INK,
                    width=DETAIL + 1)
    svg.ellipse(knot[0], knot[1], 11, 9, shade(colour, 0.12), stroke=INK, width=DETAIL + 1)


def arm(svg, suit):
    svg.inked_stroke("M124,184 Q146,184 160,170", suit["suit"], 28, outline=DETAIL + 1)
    svg.circle(FIST[0], FIST[1], 19, suit["glove"], stroke=INK, width=OUTLINE)
    svg.path("M%g,%g Q%g,%g %g,%g" % (FIST[0] - 6, FIST[1] - 12, FIST[0] + 4, FIST[1] - 6,
                                      FIST[0] + 2, FIST[1] + 8), "none", stroke=shade(suit["glove"], 0.4),
             width=DETAIL)


# ---------------------------------------------------------------- accessories

def ears(svg, suit):
    for angle in (128, 52):
        x, y = point_on_circle(HEAD[0], HEAD[1], 74, angle)
        svg.circle(x, y, 20, "#2b2b3a", stroke=INK, width=OUTLINE)
        svg.circle(x, y + 2, 9, "#55556a", stroke=None)


def antennae(svg, suit):
    for base, tip in (((82, 16), (60, 2 + 6)), ((122, 14), (140, 6))):
        svg.path("M%g,%g Q%g,%g %g,%g" % (base[0], base[1], (base[0] + tip[0]) / 2, tip[1] - 4,
                                           tip[0], tip[1]), "none", stroke=INK, width=4)
        svg.circle(tip[0], tip[1], 6, "#2b2b3a", stroke=INK, width=DETAIL)


def horns(svg, suit):
    ivory = "#f1e6c8"
    for base_a, base_b, tip in ((133, 117, (30, 6)), (47, 63, (170, 6))):
        a = point_on_circle(HEAD[0], HEAD[1], 79, base_a)
        b = point_on_circle(HEAD[0], HEAD[1], 79, base_b)
        bend = ((a[0] + tip[0]) / 2 + (8 if tip[0] < 100 else -8), (a[1] + tip[1]) / 2 + 6)
        svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
            a[0], a[1], bend[0], bend[1], tip[0], tip[1], (tip[0] + b[0]) / 2 + (10 if tip[0] < 100 else -10),
            (tip[1] + b[1]) / 2 + 8, b[0], b[1]), ivory, stroke=INK, width=OUTLINE)


def stripes(svg, suit):
    for y in (140, 186, 272):
        svg.polygon(body_band(y, y + 24), suit.get("stripe", "#2b2b3a"), stroke=None)


def belly(svg, suit):
    svg.ellipse(122, 220, 42, 56, "#ffffff", stroke=INK, width=DETAIL)


def sash(svg, suit):
    svg.polygon([(28, 128), (50, 120), (178, 236), (178, 262)], suit["sash"], stroke=INK, width=DETAIL)


def scarf(svg, suit, phase):
    colour = suit["scarf"]
    line = []
    for k in range(6):
        t = k / 5.0
        wave = 6 * t * math.sin(2 * math.pi * (phase - t * 0.8))
        line.append((max(34 - 26 * t + wave * 0.5, 6), 132 + 64 * t + wave))
    svg.polygon(ribbon(line, 18, 12), shade(colour, 0.15), stroke=INK, width=DETAIL + 1)
    svg.rect(18, 116, 164, 24, colour, rx=10, stroke=INK, width=OUTLINE)
    svg.line(30, 128, 172, 128, shade(colour, 0.2), DETAIL)


def mouth_scarf(svg, suit):
    colour = suit["scarf"]
    svg.path("M76,100 Q126,94 176,98 L178,126 L74,126 Z", colour, stroke=INK, width=DETAIL + 1)
    svg.line(88, 112, 170, 110, shade(colour, 0.2), DETAIL)


def plate(svg, suit):
    metal = suit.get("plate", P["steel"])
    svg.rect(128, 45, 34, 19, metal, rx=4, stroke=INK, width=DETAIL)
    svg.line(134, 55, 156, 55, shade(metal, 0.35), DETAIL - 1)


def crest(svg, suit):
    gold = suit.get("plate", P["gold"])
    svg.polygon([(118, 42), (104, 12), (126, 36), (134, 36), (156, 12), (142, 42)], gold, stroke=INK,
                width=DETAIL + 1)
    svg.circle(130, 44, 7, tint(gold, 0.2), stroke=INK, width=DETAIL)


def armour(svg, suit, bob):
    metal = suit.get("plate", P["steel"])
    svg.rect(62, 150 + bob, 104, 76, shade(metal, 0.2), rx=16, stroke=None)
    svg.path("M78,%g H150 A16,16 0 0 1 166,%g V%g H62 V%g A16,16 0 0 1 78,%g Z" % (
        150 + bob, 166 + bob, 190 + bob, 166 + bob, 150 + bob), metal, stroke=None)
    svg.rect(62, 150 + bob, 104, 76, "none", rx=16, stroke=INK, width=OUTLINE)
    svg.line(66, 190 + bob, 162, 190 + bob, INK, DETAIL)
    for x in (76, 152):
        svg.circle(x, 164 + bob, 4, tint(metal, 0.4), stroke=INK, width=2)


def shoulder(svg, suit):
    metal = suit.get("plate", P["steel"])
    svg.path("M17,168 Q20,128 64,126 Q96,128 100,150 Q60,146 17,168 Z", shade(metal, 0.15), stroke=INK,
             width=OUTLINE)
    svg.path("M17,190 Q24,154 60,150 Q88,152 94,170 Q56,168 17,190 Z", metal, stroke=INK, width=OUTLINE)


def goggles(svg, suit):
    lens = suit["eye"]
    svg.rect(22, 80, 156, 16, "#2b2b3a", rx=6, stroke=INK, width=DETAIL)
    for x, y in EYES:
        svg.circle(x + 1, y + 2, 16, "#9aa3b3", stroke=INK, width=OUTLINE)
        glass = svg.radial([(0, tint(lens, 0.6)), (1, lens)], x - 3, y - 3, 16)
        svg.circle(x + 1, y + 2, 11, glass, stroke=INK, width=DETAIL)
        svg.ellipse(x - 3, y - 2, 4, 3, "#ffffff", stroke=None, opacity=0.85)


def patches(svg, suit):
    for x, y in EYES:
        svg.ellipse(x + 1, y + 2, 17, 13, "#2b2b3a", stroke=None)


def skull(svg, suit):
    for x, y in EYES:
        svg.ellipse(x + 1, y + 1, 14, 11, "#2b2b3a", stroke=None)
    for x in range(96, 166, 12):
        svg.line(x, 104, x, 111, INK, DETAIL - 1)
    svg.line(90, 104, 166, 104, INK, DETAIL - 1)


def corona(svg, suit):
    """A gold eclipse ring behind the head."""
    cx, cy, r = HEAD
    svg.circle(cx, cy, r + 4, "none", stroke=INK, width=12)
    svg.circle(cx, cy, r + 4, "none", stroke=suit.get("plate", P["gold"]), width=5)


def moon(svg, suit):
    svg.circle(118, 200, 22, suit.get("plate", P["gold"]), stroke=INK, width=DETAIL)
    svg.circle(128, 194, 18, suit["suit"], stroke=None)


def kasa(svg, suit):
    straw = "#e0b865"
    svg.polygon([(3, 60), (100, 3), (197, 60), (188, 70), (12, 70)], straw, stroke=INK, width=OUTLINE)
    svg.polygon([(12, 62), (100, 10), (100, 66)], shade(straw, 0.15), stroke=None)
    for k in range(1, 5):
        t = k / 5.0
        svg.line(100, 8, 3 + 194 * t, 62, shade(straw, 0.35), 2)
    svg.line(12, 64, 188, 64, shade(straw, 0.35), DETAIL)


# ---------------------------------------------------------------- the whole figure

# Drawing order of the figure. A layer with an accessory name is drawn only
# for suits that have it; "!name" is drawn only for suits without it.
LAYERS = [
    ("corona", lambda svg, suit, pose: corona(svg, suit)),
    ("ears", lambda svg, suit, pose: ears(svg, suit)),
    ("antennae", lambda svg, suit, pose: antennae(svg, suit)),
    (None, lambda svg, suit, pose: body_shell(svg, suit)),
    ("stripes", lambda svg, suit, pose: stripes(svg, suit)),
    ("belly", lambda svg, suit, pose: belly(svg, suit)),
    (None, lambda svg, suit, pose: feet(svg, suit)),
    ("sash", lambda svg, suit, pose: sash(svg, suit)),
    (None, lambda svg, suit, pose: belt(svg, suit, pose.bob)),
    ("moon", lambda svg, suit, pose: moon(svg, suit)),
    (None, lambda svg, suit, pose: svg.path(BODY, "none", stroke=INK, width=OUTLINE)),
    ("horns", lambda svg, suit, pose: horns(svg, suit)),
    (None, lambda svg, suit, pose: face_opening(svg, suit)),
    ("patches", lambda svg, suit, pose: patches(svg, suit)),
    ("skull", lambda svg, suit, pose: skull(svg, suit)),
    (None, lambda svg, suit, pose: eyes(svg, suit, pose.look)),
    ("goggles", lambda svg, suit, pose: goggles(svg, suit)),
    ("mouth_scarf", lambda svg, suit, pose: mouth_scarf(svg, suit)),
    ("!kasa", lambda svg, suit, pose: headband(svg, suit, pose.phase)),
    ("plate", lambda svg, suit, pose: plate(svg, suit)),
    ("crest", lambda svg, suit, pose: crest(svg, suit)),
    ("scarf", lambda svg, suit, pose: scarf(svg, suit, pose.phase)),
    ("armour", lambda svg, suit, pose: armour(svg, suit, pose.bob)),
    ("shoulder", lambda svg, suit, pose: shoulder(svg, suit)),
    ("kasa", lambda svg, suit, pose: kasa(svg, suit)),
    (None, lambda svg, suit, pose: arm(svg, suit)),
]

Pose = namedtuple("Pose", "phase bob look")


def draw_fighter(svg, suit, phase, look="open"):
    extras = suit["extras"]
    pose = Pose(phase, round(1.5 - 1.5 * math.cos(2 * math.pi * phase)), look)
    for accessory, draw in LAYERS:
        if (accessory is None or accessory in extras or
                (accessory.startswith("!") and accessory[1:] not in extras)):
            draw(svg, suit, pose)


def portrait(suit):
    svg = Svg(400, 400)
    back = suit["backdrop"]
    glow = svg.radial([(0, tint(back, 0.55)), (0.7, back), (1, shade(back, 0.2))], 200, 170, 240)
    svg.rect(8, 8, 384, 384, glow, rx=64, stroke=INK, width=OUTLINE + 1)
    for i, points in enumerate((star_points(80, 80, 4, 18, 5), star_points(330, 110, 4, 12, 4))):
        svg.polygon(points, tint(back, 0.7), stroke=None, opacity=0.8)
    svg.ellipse(200, 372, 110, 14, shade(back, 0.35), stroke=None, opacity=0.6)
    svg.open_group("translate(100,18)")
    draw_fighter(svg, suit, 0.0)
    svg.close_group()
    return svg


def silhouette(colour, role):
    """Every colour of the figure becomes one shade: the suit's shape without its look."""
    return INK if role == "ink" else "#4a4259"


def locked_portrait(suit):
    """The wardrobe's picture of a suit not yet owned: its silhouette on a grey backdrop."""
    svg = Svg(400, 400)
    glow = svg.radial([(0, "#c9c4d3"), (0.7, "#9d97aa"), (1, "#7c7689")], 200, 170, 240)
    svg.rect(8, 8, 384, 384, glow, rx=64, stroke=INK, width=OUTLINE + 1)
    svg.ellipse(200, 372, 110, 14, "#6b6578", stroke=None, opacity=0.6)
    svg.paint = silhouette
    svg.open_group("translate(100,18)")
    draw_fighter(svg, suit, 0.0)
    svg.close_group()
    svg.paint = None
    return svg


def build(root):
    folders = [("fighters/suit_%02d/" % index, suit) for index, suit in enumerate(SUITS)]
    for folder, suit in folders + [("fighters/dummy/", DUMMY)]:
        for frame in range(FRAMES):
            svg = Svg(WIDTH, HEIGHT)
            draw_fighter(svg, suit, frame / FRAMES)
            svg.save(root, folder + "body_%d" % frame)
        hurt = Svg(WIDTH, HEIGHT, paint=flash_white)
        draw_fighter(hurt, suit, 0.0)
        hurt.save(root, folder + "hurt_1")
        hurt = Svg(WIDTH, HEIGHT, paint=flash_red)
        draw_fighter(hurt, suit, 0.0, look="pained")
        hurt.save(root, folder + "hurt_2")
        portrait(suit).save(root, folder + "menu")
        if suit is not DUMMY:
            locked_portrait(suit).save(root, folder + "locked")
