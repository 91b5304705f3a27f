"""Hit effects and particles.

The cut arc points along +x (the game rotates it to the striking piece's
velocity). The shockwave is white so the game can tint it.
"""

import math

from svgkit import INK, DETAIL, PALETTE, Svg, star_points, mix

CUT_FRAMES = 6


def crescent(cx, cy, radius, start_deg, end_deg, thickness, steps=28):
    """A slash crescent: thick in the middle, pointed at both ends."""
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(start_deg + (end_deg - start_deg) * t)
        w = thickness * math.sin(math.pi * t) ** 0.9
        outer.append((cx + radius * math.cos(a), cy - radius * math.sin(a)))
        inner.append((cx + (radius - w) * math.cos(a), cy - (radius - w) * math.sin(a)))
    return outer + inner[::-1]


def cut(frame):
    svg = Svg(300, 300)
    t = frame / (CUT_FRAMES - 1)
    sweep = 70 + 90 * min(1.0, t * 1.5)            # the arc opens up...
    thickness = 36 * (1 - t) ** 0.7 + 5             # ...while it thins out
    radius = 110 + 20 * t
    fade = 1.0 if t < 0.5 else 1.0 - (t - 0.5) * 1.6
    cx, cy = 150 - radius + 112, 150
    half = sweep / 2
    svg.polygon(crescent(cx, cy, radius + 6, -half - 6, half + 6, thickness + 14), "#bfe8ff", stroke=None,
                opacity=0.45 * fade)
    svg.polygon(crescent(cx, cy, radius, -half, half, thickness), "#ffffff", stroke="#9fd8ff", width=DETAIL,
                opacity=fade)
    if frame < 3:
        for k, (dx, dy) in enumerate(((26, -40), (40, 10), (20, 48))):
            svg.polygon(star_points(cx + radius + dx * (0.4 + t), cy + dy * (0.6 + t), 4, 14 - frame * 3, 3),
                        "#ffffff", stroke=None, opacity=fade)
    return svg


def shockwave():
    svg = Svg(200, 200)
    svg.circle(100, 100, 88, "none", stroke="#ffffff", width=12)
    svg.circle(100, 100, 74, "none", stroke="#ffffff", width=5, opacity=0.45)
    svg.circle(100, 100, 96, "none", stroke="#ffffff", width=3, opacity=0.35)
    return svg


def dust():
    svg = Svg(64, 64)
    light, under = "#e4e1da", "#bcb7ad"
    puffs = ((22, 38, 14), (38, 34, 17), (48, 42, 11), (30, 26, 11))
    for x, y, r in puffs:
        svg.circle(x, y + 3, r, under, stroke=None, opacity=0.9)
    for x, y, r in puffs:
        svg.circle(x - 1, y, r * 0.88, light, stroke=None, opacity=0.95)
    svg.circle(28, 28, 4, "#ffffff", stroke=None, opacity=0.8)
    return svg


def stun_star():
    svg = Svg(48, 48)
    gold = PALETTE["yellow"]
    svg.polygon(star_points(24, 25, 5, 20, 9), gold, stroke=INK, width=DETAIL)
    svg.polygon(star_points(24, 25, 5, 11, 5), mix(gold, "#ffffff", 0.5), stroke=None)
    return svg


def spark():
    svg = Svg(32, 32)
    svg.circle(16, 16, 9, "#fff3b0", stroke=None, opacity=0.55)
    svg.polygon(star_points(16, 16, 4, 15, 3.5), "#ffffff", stroke=None)
    svg.polygon(star_points(16, 16, 4, 8, 2.5, -45), "#ffe27a", stroke=None)
    return svg


def build(root):
    for frame in range(CUT_FRAMES):
        cut(frame).save(root, "effects/cut_%d" % frame)
    shockwave().save(root, "effects/shockwave")
    dust().save(root, "effects/dust")
    stun_star().save(root, "effects/stun")
    spark().save(root, "effects/spark")
