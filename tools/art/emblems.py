"""Small symbols drawn at any size (s is about half the symbol's height).

Shared by the crates, the perk badges and the rarity frames.
"""

from svgkit import INK, DETAIL, PALETTE, shade, star_points

P = PALETTE


def sword_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.polygon([(cx - 0.12 * s, cy + 0.2 * s), (cx - 0.12 * s, cy - 0.7 * s), (cx, cy - 0.9 * s),
                 (cx + 0.12 * s, cy - 0.7 * s), (cx + 0.12 * s, cy + 0.2 * s)], colour, stroke=INK, width=DETAIL)
    svg.rect(cx - 0.4 * s, cy + 0.2 * s, 0.8 * s, 0.16 * s, colour, rx=0.06 * s, stroke=INK, width=DETAIL)
    svg.rect(cx - 0.09 * s, cy + 0.36 * s, 0.18 * s, 0.44 * s, colour, rx=0.06 * s, stroke=INK, width=DETAIL)


def shield_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.path("M%g,%g L%g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g L%g,%g Z" % (
        cx, cy - 0.85 * s, cx + 0.7 * s, cy - 0.6 * s, cx + 0.7 * s, cy - 0.05 * s, cx + 0.6 * s, cy + 0.55 * s, cx,
        cy + 0.9 * s, cx - 0.6 * s, cy + 0.55 * s, cx - 0.7 * s, cy - 0.05 * s, cx - 0.7 * s, cy - 0.6 * s), colour,
        stroke=INK, width=DETAIL)
    svg.line(cx, cy - 0.6 * s, cx, cy + 0.62 * s, shade(colour, 0.3), DETAIL)


def bolt_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.polygon([(cx + 0.2 * s, cy - 0.9 * s), (cx - 0.5 * s, cy + 0.1 * s), (cx - 0.02 * s, cy + 0.1 * s),
                 (cx - 0.25 * s, cy + 0.9 * s), (cx + 0.5 * s, cy - 0.15 * s), (cx + 0.02 * s, cy - 0.15 * s)],
                colour, stroke=INK, width=DETAIL)


def cross_emblem(svg, cx, cy, s, colour="#ffffff"):
    a, b = 0.28 * s, 0.8 * s
    svg.polygon([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a),
                 (cx + a, cy + a), (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a),
                 (cx - b, cy - a), (cx - a, cy - a)], colour, stroke=INK, width=DETAIL)


def bomb_emblem(svg, cx, cy, s, lit):
    svg.circle(cx, cy + 0.1 * s, 0.62 * s, "#2b2b3a", stroke=INK, width=DETAIL)
    svg.circle(cx - 0.2 * s, cy - 0.12 * s, 0.14 * s, "#55556a", stroke=None)
    svg.rect(cx - 0.16 * s, cy - 0.68 * s, 0.32 * s, 0.2 * s, "#55556a", rx=2, stroke=INK, width=DETAIL)
    svg.path("M%g,%g Q%g,%g %g,%g" % (cx, cy - 0.68 * s, cx + 0.2 * s, cy - 1.0 * s, cx + 0.45 * s, cy - 0.88 * s),
             "none", stroke=P["sand"], width=DETAIL)
    if lit:
        svg.polygon(star_points(cx + 0.47 * s, cy - 0.9 * s, 6, 0.26 * s, 0.1 * s), P["yellow"], stroke=P["orange"],
                    width=2)


def shuriken_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.polygon(star_points(cx, cy, 4, 0.9 * s, 0.3 * s, -90), colour, stroke=INK, width=DETAIL)
    svg.circle(cx, cy, 0.18 * s, shade(colour, 0.5), stroke=INK, width=2)


def crosshair_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.circle(cx, cy, 0.62 * s, "none", stroke=INK, width=0.3 * s)
    svg.circle(cx, cy, 0.62 * s, "none", stroke=colour, width=0.14 * s)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        svg.line(cx + dx * 0.35 * s, cy + dy * 0.35 * s, cx + dx * 0.95 * s, cy + dy * 0.95 * s, INK, 0.3 * s)
        svg.line(cx + dx * 0.35 * s, cy + dy * 0.35 * s, cx + dx * 0.95 * s, cy + dy * 0.95 * s, colour, 0.13 * s)
    svg.circle(cx, cy, 0.13 * s, colour, stroke=INK, width=2)


def wing_emblem(svg, cx, cy, s, colour="#ffffff"):
    for k in range(3):
        y = cy - 0.5 * s + k * 0.36 * s
        svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
            cx - 0.7 * s, y + 0.2 * s, cx, y - 0.3 * s + k * 0.05 * s, cx + (0.85 - k * 0.2) * s, y,
            cx + 0.1 * s, y + 0.25 * s, cx - 0.7 * s, y + 0.2 * s), colour, stroke=INK, width=DETAIL)


def feather_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx - 0.55 * s, cy + 0.75 * s, cx - 0.55 * s, cy - 0.6 * s, cx + 0.6 * s, cy - 0.85 * s,
        cx + 0.45 * s, cy + 0.25 * s, cx - 0.55 * s, cy + 0.75 * s), colour, stroke=INK, width=DETAIL)
    svg.line(cx - 0.7 * s, cy + 0.9 * s, cx + 0.35 * s, cy - 0.45 * s, shade(colour, 0.35), 2.5)


def burst_emblem(svg, cx, cy, s, colour=None):
    svg.polygon(star_points(cx, cy, 10, 0.95 * s, 0.55 * s), colour or P["orange"], stroke=INK, width=DETAIL)
    svg.polygon(star_points(cx, cy, 8, 0.55 * s, 0.3 * s, -70), P["yellow"], stroke=None)


def stars_emblem(svg, cx, cy, s, colour=None):
    svg.ellipse(cx, cy + 0.15 * s, 0.85 * s, 0.3 * s, "none", stroke="#ffffff", width=2.5)
    for dx, dy, r in ((-0.5, -0.15, 0.38), (0.1, -0.5, 0.46), (0.58, 0.05, 0.34)):
        svg.polygon(star_points(cx + dx * s, cy + dy * s, 5, r * s, r * 0.45 * s), colour or P["yellow"], stroke=INK,
                    width=2)


def heart_emblem(svg, cx, cy, s, colour="#ffffff"):
    svg.path("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy + 0.8 * s, cx - 1.1 * s, cy, cx - 0.6 * s, cy - 0.95 * s, cx, cy - 0.4 * s,
        cx + 0.6 * s, cy - 0.95 * s, cx + 1.1 * s, cy, cx, cy + 0.8 * s), colour, stroke=INK, width=DETAIL)


def flame_emblem(svg, cx, cy, s, colour=None):
    svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx, cy + 0.85 * s, cx - 0.75 * s, cy + 0.6 * s, cx - 0.4 * s, cy - 0.2 * s,
        cx - 0.15 * s, cy + 0.1 * s, cx, cy - 0.9 * s, cx + 0.45 * s, cy - 0.3 * s, cx + 0.45 * s, cy + 0.05 * s,
        cx + 0.8 * s, cy + 0.6 * s, cx, cy + 0.85 * s), colour or P["orange"], stroke=INK, width=DETAIL)
    svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx, cy + 0.7 * s, cx - 0.35 * s, cy + 0.45 * s, cx, cy - 0.2 * s, cx + 0.35 * s, cy + 0.45 * s,
        cx, cy + 0.7 * s), P["yellow"], stroke=None)


def ninja_emblem(svg, cx, cy, s, colour="#2b2b3a"):
    svg.circle(cx, cy, 0.8 * s, colour, stroke=INK, width=DETAIL)
    svg.rect(cx - 0.6 * s, cy - 0.22 * s, 1.3 * s, 0.4 * s, P["skin"], rx=0.18 * s, stroke=INK, width=2)
    for dx in (-0.2, 0.32):
        svg.circle(cx + dx * s, cy - 0.02 * s, 0.08 * s, INK, stroke=None)
    svg.polygon([(cx - 0.78 * s, cy - 0.5 * s), (cx + 0.75 * s, cy - 0.5 * s), (cx + 0.72 * s, cy - 0.34 * s),
                 (cx - 0.8 * s, cy - 0.34 * s)], P["red"], stroke=INK, width=2)
