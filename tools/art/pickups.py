"""Power-up crates with their parachute, bomb crate flashes, and the explosion."""

import math
import random

from svgkit import INK, OUTLINE, DETAIL, PALETTE, Svg, mix, star_points
from scenery import crate
from emblems import sword_emblem, shield_emblem, bolt_emblem, cross_emblem, bomb_emblem

P = PALETTE
EXPLOSION_FRAMES = 6


# ---------------------------------------------------------------- crates

CRATES = {
    "attack": (P["red"], sword_emblem),
    "defence": (P["blue"], shield_emblem),
    "speed": (P["gold"], bolt_emblem),
    "health": (P["green"], cross_emblem),
}


def crate_with(colour, emblem):
    svg = Svg(100, 100)
    crate(svg, 0, 0, 100, wood=mix(P["wood"], colour, 0.35))
    svg.circle(50, 50, 27, colour, stroke=INK, width=DETAIL + 1)
    emblem(svg, 50, 50, 20)
    return svg


def bomb_crate(lit):
    svg = Svg(100, 100)
    crate(svg, 0, 0, 100, wood="#5a4a44" if not lit else "#c0392b")
    svg.circle(50, 52, 29, "#3b3b4c" if not lit else P["yellow"], stroke=INK, width=DETAIL + 1)
    bomb_emblem(svg, 50, 54, 22, lit)
    return svg


def parachute():
    """Canopy on top, strings meeting at the bottom centre where the crate hangs."""
    svg = Svg(240, 200)
    cx, rim, rx, ry = 120, 92, 112, 80
    gores = [-1.0, -0.72, -0.38, 0.0, 0.38, 0.72, 1.0]
    for f in gores:
        svg.line(cx + f * rx, rim, cx, 192, INK, 2.5 if abs(f) == 1 else 2)

    def seam(f, steps=10):
        return [(cx + f * rx * math.sqrt(max(0.0, 1 - (k / steps) ** 2)), rim - ry * k / steps)
                for k in range(steps + 1)]
    for i, (f0, f1) in enumerate(zip(gores, gores[1:])):
        colour = P["red"] if i % 2 == 0 else P["snow"]
        svg.polygon(seam(f0) + seam(f1)[::-1], colour, stroke=None)
    svg.path("M%g,%g Q%g,%g %g,%g L%g,%g Z" % (cx - rx, rim, cx, rim - 26, cx + rx, rim, cx - rx, rim),
             INK, stroke=None, opacity=0.18)
    svg.path("M%g,%g A%g,%g 0 0 1 %g,%g Z" % (cx - rx, rim, rx, ry, cx + rx, rim), "none", stroke=INK,
             width=OUTLINE)
    svg.rect(cx - 8, 184, 16, 12, P["brown"], rx=3, stroke=INK, width=DETAIL)
    return svg


def explosion(frame):
    svg = Svg(300, 300)
    t = frame / (EXPLOSION_FRAMES - 1)
    rng = random.Random(40)
    fade = 1.0 if t < 0.6 else 1 - (t - 0.6) * 2.2
    smoke = mix("#8a8796", "#d6d3dc", t)
    for k in range(7):
        a = k * 2 * math.pi / 7 + rng.uniform(-0.3, 0.3)
        r = 50 + 70 * t
        svg.circle(150 + r * math.cos(a), 150 + r * math.sin(a), 26 + 34 * t, smoke, stroke=None,
                   opacity=max(0.0, 0.8 * fade) if t > 0.1 else 0.3)
    burst = 60 + 80 * min(1.0, t * 1.8)
    core = max(0.0, 1 - t * 1.4)
    svg.polygon(star_points(150, 150, 12, burst, burst * 0.62, -90 + frame * 8), P["orange"], stroke=INK,
                width=OUTLINE, opacity=max(0.0, fade))
    if core > 0:
        svg.polygon(star_points(150, 150, 10, burst * 0.7, burst * 0.45, -72), P["yellow"], stroke=None,
                    opacity=core)
        svg.circle(150, 150, burst * 0.35, "#fff8d8", stroke=None, opacity=core)
    return svg


def build(root):
    for name, (colour, emblem) in CRATES.items():
        crate_with(colour, emblem).save(root, "crates/%s" % name)
    bomb_crate(False).save(root, "crates/bomb_off")
    bomb_crate(True).save(root, "crates/bomb_on")
    parachute().save(root, "crates/parachute")
    for frame in range(EXPLOSION_FRAMES):
        explosion(frame).save(root, "effects/explosion_%d" % frame)
