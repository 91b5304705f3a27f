"""Power-up crates with their parachute, bomb crate flashes, and the explosion."""

import math
import random

from svgkit import INK, OUTLINE, DETAIL, PALETTE, Svg, mix, star_points, tint
from scenery import crate
from emblems import sword_emblem, shield_emblem, bolt_emblem, cross_emblem, bomb_emblem

P = PALETTE
EXPLOSION_FRAMES = 6
BUFF_FRAMES = 4
BUFFS = ("attack", "defence", "speed")


# ---------------------------------------------------------------- crates

CRATES = {
    "attack": (P["red"], sword_emblem),
    "defence": (P["blue"], shield_emblem),
    "speed": (P["gold"], bolt_emblem),
    "health": (P["green"], cross_emblem),
}


def crate_with(colour, emblem):
    """A crate stained in its payload's colour, so each kind reads at a glance as it falls."""
    svg = Svg(100, 100)
    crate(svg, 0, 0, 100, wood=mix(P["wood"], colour, 0.6))
    svg.circle(50, 50, 31, colour, stroke=INK, width=DETAIL + 1)
    emblem(svg, 50, 50, 24)
    return svg


def bomb_crate(lit):
    svg = Svg(100, 100)
    crate(svg, 0, 0, 100, wood="#5a4a44" if not lit else "#c0392b")
    svg.circle(50, 52, 29, "#3b3b4c" if not lit else P["yellow"], stroke=INK, width=DETAIL + 1)
    bomb_emblem(svg, 50, 54, 22, lit)
    return svg


def parachute(colour=P["red"], stripe=P["snow"]):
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
        svg.polygon(seam(f0) + seam(f1)[::-1], colour if i % 2 == 0 else stripe, stroke=None)
    svg.path("M%g,%g Q%g,%g %g,%g L%g,%g Z" % (cx - rx, rim, cx, rim - 26, cx + rx, rim, cx - rx, rim),
             INK, stroke=None, opacity=0.18)
    svg.path("M%g,%g A%g,%g 0 0 1 %g,%g Z" % (cx - rx, rim, rx, ry, cx + rx, rim), "none", stroke=INK,
             width=OUTLINE)
    svg.rect(cx - 8, 184, 16, 12, P["brown"], rx=3, stroke=INK, width=DETAIL)
    return svg


def buff_aura(colour, emblem, frame):
    """The glow around a fighter that holds a buff, with the buff's badge over its head; the
    sparks turn from frame to frame."""
    svg = Svg(260, 420)
    cx, cy = 130, 250
    for width, opacity in ((40, 0.3), (22, 0.4), (10, 0.75)):
        svg.ellipse(cx, cy, 106, 148, "none", stroke=colour, width=width, opacity=opacity)
    svg.ellipse(cx, cy, 106, 148, "none", stroke=tint(colour, 0.4), width=3, opacity=0.9)
    for k in range(6):
        a = math.radians(k * 60 + frame * 15)
        x, y = cx + 112 * math.cos(a), cy + 154 * math.sin(a)
        svg.polygon(star_points(x, y, 4, 13, 5, frame * 20), mix(colour, "#ffffff", 0.5), stroke=INK, width=2)
    svg.circle(cx, 48, 40, colour, stroke=INK, width=DETAIL + 1)
    emblem(svg, cx, 48, 28)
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
    for name, (colour, _) in CRATES.items():
        parachute(colour).save(root, "crates/parachute_%s" % name)
    parachute(P["night"], P["yellow"]).save(root, "crates/parachute_bomb")
    for name in BUFFS:
        colour, emblem = CRATES[name]
        for frame in range(BUFF_FRAMES):
            buff_aura(colour, emblem, frame).save(root, "effects/buff_%s_%d" % (name, frame))
    for frame in range(EXPLOSION_FRAMES):
        explosion(frame).save(root, "effects/explosion_%d" % frame)
