"""The Hills arena: sky, three parallax hill layers, the ground and the walls.

Hill layers are 6000 px wide and transparent above their hill line; their
bottom edge is meant to sit at or below the ground line.
"""

import random

from svgkit import INK, OUTLINE, PALETTE, SOFT, Svg, shade, tint, render
from scenery import earth_strip, stone_wall, bamboo_wall, sky, hill_layer

LAYER_WIDTH = 6000


def torii(svg, x, ground_y, size, colour):
    post = size * 0.09
    for dx in (-0.36, 0.36):
        svg.rect(x + size * dx - post / 2, ground_y - size * 0.92, post, size * 0.92, colour, stroke=INK,
                 width=OUTLINE)
    svg.rect(x - size * 0.46, ground_y - size * 0.74, size * 0.92, size * 0.07, colour, stroke=INK,
             width=OUTLINE)
    svg.path("M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (
        x - size * 0.62, ground_y - size * 1.02, x, ground_y - size * 0.9, x + size * 0.62, ground_y - size * 1.02,
        x + size * 0.56, ground_y - size * 0.9, x, ground_y - size * 0.8, x - size * 0.56, ground_y - size * 0.9),
        colour, stroke=INK, width=OUTLINE)


def far_layer():
    svg = Svg(LAYER_WIDTH, 900)
    colour = "#9fb4d8"
    hill_layer(svg, LAYER_WIDTH, 900, 420, 300, colour, seed=21, bumps=6, outline=OUTLINE)
    return svg


def mid_layer():
    svg = Svg(LAYER_WIDTH, 800)
    colour = "#6fae8a"
    hill_layer(svg, LAYER_WIDTH, 800, 420, 220, colour, seed=22, bumps=9, trees=26,
               tree_colour=shade(colour, 0.3))
    torii(svg, 3900, 470, 240, PALETTE["red"])
    return svg


def near_layer():
    svg = Svg(LAYER_WIDTH, 600)
    colour = PALETTE["grass"]
    hill_layer(svg, LAYER_WIDTH, 600, 320, 160, colour, seed=23, bumps=12)
    rng = random.Random(24)
    for _ in range(18):
        x = rng.uniform(100, LAYER_WIDTH - 100)
        bush(svg, x, 560 - rng.uniform(0, 60), rng.uniform(50, 90), shade(colour, 0.18))
    return svg


def bush(svg, x, y, size, colour):
    for dx, dy, r in ((-0.5, 0.1, 0.45), (0.0, -0.15, 0.6), (0.5, 0.1, 0.45)):
        svg.circle(x + dx * size, y + dy * size, r * size, colour, stroke=INK, width=OUTLINE)
    svg.rect(x - size * 0.9, y + size * 0.05, size * 1.8, size * 0.5, colour, stroke=None)
    svg.circle(x - size * 0.1, y - size * 0.35, size * 0.18, tint(colour, 0.25), stroke=None)


def build(root):
    render(root, "arenas/hills/sky", (3840, 2160), sky, 3840, 2160, "#4f8fe0", "#ffd9b0", (2900, 520, 170), 6, 25, raster_scale=SOFT)
    far_layer().hazy().save(root, "arenas/hills/far_hills")
    mid_layer().save(root, "arenas/hills/mid_hills")
    near_layer().save(root, "arenas/hills/near_hills")
    render(root, "arenas/hills/ground", (5200, 400), earth_strip, 0, 0, 5200, 400, 26, 44)
    # As tall as the wall's collider, so its top never shows in the widest view.
    render(root, "arenas/hills/wall", (150, 6000), stone_wall, 0, 0, 150, 6000, 27)
    render(root, "arenas/hills/wall_bamboo", (150, 6000), bamboo_wall, 0, 0, 150, 6000, 28)
