"""Perk icons for the HUD and the armory, and the effects that show a perk at work.

Icons are round 128x128 badges, one colour per perk, with a white symbol in the middle.
"""

import math

from svgkit import INK, OUTLINE, DETAIL, PALETTE, Svg, mix, shade, tint, star_points, point_on_circle

P = PALETTE
WHITE = "#ffffff"


def badge(colour, draw):
    svg = Svg(128, 128)
    svg.circle(64, 66, 58, shade(colour, 0.35), stroke=None)
    svg.circle(64, 62, 58, colour, stroke=INK, width=OUTLINE + 1)
    svg.circle(64, 62, 48, "none", stroke=tint(colour, 0.35), width=4)
    draw(svg)
    return svg


def projectile(svg):
    svg.polygon(star_points(64, 62, 4, 34, 10, -45), WHITE, stroke=INK, width=DETAIL)
    svg.circle(64, 62, 6, shade(P["sky"], 0.3), stroke=None)


def precision(svg):
    svg.circle(64, 62, 30, "none", stroke=WHITE, width=7)
    svg.circle(64, 62, 12, WHITE, stroke=None)
    for a in (0, 90, 180, 270):
        x1, y1 = point_on_circle(64, 62, 22, a)
        x2, y2 = point_on_circle(64, 62, 40, a)
        svg.line(x1, y1, x2, y2, WHITE, 6)


def swiftness(svg):
    for i, y in enumerate((42, 62, 82)):
        svg.line(28 + i * 6, y, 64 + i * 6, y, WHITE, 6)
    svg.polygon([(70, 30), (102, 62), (70, 94), (80, 62)], WHITE, stroke=INK, width=DETAIL)


def recovery(svg):
    svg.rect(52, 30, 24, 64, WHITE, rx=6, stroke=INK, width=DETAIL)
    svg.rect(32, 50, 64, 24, WHITE, rx=6, stroke=INK, width=DETAIL)
    svg.rect(55, 53, 18, 18, WHITE, stroke=None)


def dauntless(svg):
    flame = "M64,24 Q88,50 84,74 Q82,98 64,100 Q46,98 44,74 Q42,56 56,44 Q58,62 66,64 Q60,44 64,24 Z"
    svg.path(flame, WHITE, stroke=INK, width=DETAIL)
    svg.path("M64,62 Q76,74 72,88 Q64,96 56,88 Q54,76 64,62 Z", P["orange"], stroke=None)


def stun(svg):
    svg.polygon(star_points(64, 62, 5, 34, 15), WHITE, stroke=INK, width=DETAIL)
    svg.circle(64, 62, 8, P["yellow"], stroke=None)


def lightness(svg):
    feather(svg, 64, 62, 1.0, WHITE)


def explosion(svg):
    svg.polygon(star_points(64, 62, 10, 38, 20, -90), WHITE, stroke=INK, width=DETAIL)
    svg.circle(64, 62, 13, P["orange"], stroke=None)


def jolt(svg):
    svg.polygon([(72, 22), (40, 68), (60, 68), (52, 102), (88, 52), (66, 52)], WHITE, stroke=INK, width=DETAIL)


def shield(svg):
    svg.path("M64,26 L94,38 Q94,80 64,100 Q34,80 34,38 Z", WHITE, stroke=INK, width=DETAIL)
    svg.path("M64,36 L84,44 Q84,74 64,88 Z", tint(P["blue"], 0.55), stroke=None)


def shadow_ninja(svg):
    svg.circle(64, 50, 22, WHITE, stroke=INK, width=DETAIL)
    svg.path("M30,100 Q34,72 64,72 Q94,72 98,100 Z", WHITE, stroke=INK, width=DETAIL)
    svg.rect(44, 44, 40, 12, "#2a2140", rx=6, stroke=None)
    for x in (56, 72):
        svg.circle(x, 50, 3, WHITE, stroke=None)


ICONS = {
    "projectile": (P["sky"], projectile),
    "precision": (P["gold"], precision),
    "swiftness": (P["red"], swiftness),
    "recovery": (P["green"], recovery),
    "dauntless": (P["orange"], dauntless),
    "stun": (P["yellow"], stun),
    "lightness": (P["teal"], lightness),
    "explosion": (P["crimson"], explosion),
    "jolt": (P["violet"], jolt),
    "shield": (P["blue"], shield),
    "shadowNinja": ("#3a2f66", shadow_ninja),
}


# ---------------------------------------------------------------- effects

def feather(svg, x, y, scale, colour):
    s = scale
    vane = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (x, y - 36 * s, x + 22 * s, y - 6 * s, x + 2 * s, y + 30 * s,
                                                    x - 20 * s, y - 2 * s, x, y - 36 * s)
    svg.path(vane, colour, stroke=INK, width=DETAIL)
    svg.line(x, y - 30 * s, x + 4 * s, y + 40 * s, shade(colour, 0.35), 3)


def feather_sprite():
    svg = Svg(64, 96)
    feather(svg, 32, 44, 1.0, mix(P["teal"], WHITE, 0.6))
    return svg


def ember():
    svg = Svg(40, 40)
    svg.circle(20, 20, 16, P["orange"], stroke=None, opacity=0.45)
    svg.circle(20, 20, 9, P["yellow"], stroke=None)
    svg.circle(18, 17, 3, WHITE, stroke=None)
    return svg


def shield_bubble():
    """Drawn round the fighter: 300x420, a bubble with a bright rim and a glint."""
    svg = Svg(300, 420)
    blue = P["sky"]
    svg.ellipse(150, 210, 140, 200, blue, stroke=None, opacity=0.22)
    svg.ellipse(150, 210, 140, 200, "none", stroke=tint(blue, 0.4), width=10, opacity=0.9)
    svg.ellipse(150, 210, 124, 184, "none", stroke=WHITE, width=3, opacity=0.5)
    svg.path("M62,120 Q90,46 160,34", "none", stroke=WHITE, width=10, opacity=0.75)
    return svg


def lightning():
    svg = Svg(120, 200)
    bolt = [(70, 4), (24, 104), (58, 104), (40, 196), (100, 80), (64, 80), (86, 4)]
    svg.polygon(bolt, P["yellow"], stroke=INK, width=DETAIL + 1)
    svg.polygon([(74, 14), (40, 96), (58, 96)], WHITE, stroke=None, opacity=0.7)
    return svg


def shadow_smoke():
    svg = Svg(200, 200)
    for i in range(10):
        x, y = point_on_circle(100, 100, 70, i * 36)
        svg.circle(x, y, 24, "#2a2140", stroke=None, opacity=0.7)
    svg.circle(100, 100, 86, "none", stroke="#57479a", width=8, opacity=0.8)
    return svg


def build(root):
    for name, (colour, draw) in ICONS.items():
        badge(colour, draw).save(root, "perks/" + name)
    feather_sprite().save(root, "effects/feather")
    ember().save(root, "effects/ember")
    shield_bubble().save(root, "effects/shield")
    lightning().save(root, "effects/lightning")
    shadow_smoke().save(root, "effects/shadow_smoke")
