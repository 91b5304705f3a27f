"""The four arenas beside the hills: a dojo courtyard at dusk, a bamboo forest, a snowy pass
and a volcano. Each has a sky, three parallax layers (6000 px wide, transparent above their
line, ends at one height so copies meet), a ground strip and a wall as tall as the wall's
collider, so its top never shows in the widest view.
"""

import random

from svgkit import INK, OUTLINE, DETAIL, PALETTE, SOFT, Svg, mix, shade, tint, render
from scenery import earth_strip, stone_wall, bamboo_wall, sky, hill_layer, pine

P = PALETTE
LAYER_WIDTH = 6000
WALL_SIZE = (150, 6000)   # 1.5 m by 60 m, the wall collider's size
GROUND_SIZE = (5200, 400)


# ---------------------------------------------------------------- props

def pagoda(svg, x, ground_y, size, colour, roof):
    storeys = 3
    for k in range(storeys):
        w = size * (0.55 - k * 0.12)
        top = ground_y - size * 0.32 * (k + 1)
        svg.rect(x - w * 0.6, top, w * 1.2, size * 0.32, colour, stroke=INK, width=OUTLINE)
        svg.path("M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (
            x - w * 1.25, top + size * 0.02, x, top - size * 0.1, x + w * 1.25, top + size * 0.02,
            x + w * 0.8, top - size * 0.12, x, top - size * 0.16, x - w * 0.8, top - size * 0.12),
            roof, stroke=INK, width=OUTLINE)
    svg.rect(x - size * 0.02, ground_y - size * 1.22, size * 0.04, size * 0.16, roof, stroke=INK, width=DETAIL)


def lantern(svg, x, ground_y, size):
    svg.rect(x - size * 0.06, ground_y - size * 0.5, size * 0.12, size * 0.5, P["stone"], stroke=INK, width=DETAIL)
    svg.rect(x - size * 0.2, ground_y - size * 0.75, size * 0.4, size * 0.26, P["yellow"], rx=size * 0.04,
             stroke=INK, width=DETAIL)
    svg.polygon([(x - size * 0.32, ground_y - size * 0.75), (x, ground_y - size), (x + size * 0.32,
                 ground_y - size * 0.75)], P["stone"], stroke=INK, width=DETAIL)


def cherry_tree(svg, x, ground_y, size, rng):
    svg.path("M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (
        x - size * 0.06, ground_y, x - size * 0.02, ground_y - size * 0.4, x - size * 0.2, ground_y - size * 0.7,
        x - size * 0.12, ground_y - size * 0.72, x + size * 0.06, ground_y - size * 0.45, x + size * 0.06, ground_y),
        P["brown"], stroke=INK, width=OUTLINE)
    for _ in range(7):
        cx = x + size * rng.uniform(-0.45, 0.35)
        cy = ground_y - size * rng.uniform(0.6, 0.95)
        svg.circle(cx, cy, size * rng.uniform(0.14, 0.22), mix(P["pink"], "#ffffff", rng.uniform(0, 0.4)),
                   stroke=INK, width=DETAIL)


def bamboo_stalk(svg, x, top, bottom, width, colour):
    svg.rect(x - width / 2, top, width, bottom - top, colour, rx=width * 0.3, stroke=INK, width=DETAIL)
    svg.rect(x + width * 0.1, top + 8, width * 0.18, bottom - top - 16, tint(colour, 0.25), rx=3, stroke=None)
    y = top + 60
    while y < bottom - 20:
        svg.rect(x - width / 2 - 2, y - 4, width + 4, 8, shade(colour, 0.25), rx=4, stroke=INK, width=DETAIL * 0.7)
        y += 150
    leaf = shade(colour, 0.1)
    for k in range(3):
        ly = top + 40 + k * 90
        side = 1 if k % 2 else -1
        svg.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
            x, ly, x + side * width * 2, ly - 30, x + side * width * 3.4, ly + 6,
            x + side * width * 1.6, ly + 14, x, ly), leaf, stroke=INK, width=DETAIL * 0.8)


def bamboo_band(width, height, line_y, colour, seed, count, stalk_width):
    svg = Svg(width, height)
    rng = random.Random(seed)
    hill_layer(svg, width, height, line_y + 120, 40, shade(colour, 0.35), seed=seed, bumps=10)
    for k in range(count):
        x = (k + rng.uniform(0.1, 0.9)) * width / count
        bamboo_stalk(svg, x, rng.uniform(0, line_y * 0.5), height + 10, stalk_width * rng.uniform(0.8, 1.2),
                     mix(colour, "#b8d86a", rng.uniform(0, 0.4)))
    return svg


def snowy_peaks(width, height, line_y, amplitude, colour, seed, bumps):
    svg = Svg(width, height)
    hill_layer(svg, width, height, line_y, amplitude, colour, seed=seed, bumps=bumps)
    rng = random.Random(seed + 1)
    for k in range(bumps):
        x = (k + 0.5) * width / bumps + rng.uniform(-60, 60)
        y = line_y - amplitude * rng.uniform(0.55, 0.95)
        w = rng.uniform(120, 200)
        svg.polygon([(x - w, y + w * 0.55), (x, y), (x + w, y + w * 0.55), (x + w * 0.45, y + w * 0.4),
                     (x + w * 0.1, y + w * 0.62), (x - w * 0.35, y + w * 0.38)], P["snow"], stroke=INK,
                    width=DETAIL)
    return svg


def snow_pines(width, height, line_y, colour, seed):
    svg = Svg(width, height)
    hill_layer(svg, width, height, line_y, 120, P["snow"], seed=seed, bumps=8)
    rng = random.Random(seed)
    for _ in range(30):
        x = rng.uniform(40, width - 40)
        base = line_y + rng.uniform(40, 160)
        size = rng.uniform(90, 150)
        pine(svg, x, base, size, colour)
        svg.polygon([(x - size * 0.22, base - size * 1.2), (x, base - size * 1.77), (x + size * 0.22,
                     base - size * 1.2)], P["snow"], stroke=INK, width=DETAIL)
    return svg


def volcano_layer(width, height):
    svg = Svg(width, height)
    hill_layer(svg, width, height, 700, 140, "#4a3440", seed=51, bumps=5)
    for cx in (1500, 4500):
        svg.polygon([(cx - 700, 760), (cx - 120, 180), (cx + 120, 180), (cx + 700, 760)], "#3a2a33", stroke=INK,
                    width=OUTLINE)
        svg.polygon([(cx - 120, 180), (cx - 60, 260), (cx, 200), (cx + 70, 270), (cx + 120, 180)], P["orange"],
                    stroke=INK, width=DETAIL)
        svg.path("M%g,%g Q%g,%g %g,%g" % (cx + 20, 230, cx + 90, 420, cx + 40, 640), "none", stroke=P["orange"],
                 width=14)
        for k, r in enumerate((70, 110, 150)):
            svg.circle(cx - 40 + k * 60, 120 - k * 60, r * 0.5, "#6d5a66", stroke=INK, width=DETAIL, opacity=0.85)
    return svg


def lava_rocks(width, height, line_y, colour, seed):
    svg = Svg(width, height)
    hill_layer(svg, width, height, line_y, 150, colour, seed=seed, bumps=11)
    rng = random.Random(seed)
    for _ in range(22):
        x = rng.uniform(60, width - 60)
        y = line_y + rng.uniform(20, height - line_y - 40)
        svg.path("M%g,%g l%g,%g l%g,%g" % (x, y, rng.uniform(-40, 40), rng.uniform(20, 50), rng.uniform(-40, 40),
                                            rng.uniform(20, 50)), "none", stroke=P["orange"], width=6)
    return svg


def dojo_fence(width, height, line_y):
    svg = Svg(width, height)
    wall = "#efe3cf"
    svg.rect(-10, line_y, width + 20, height - line_y + 10, wall, stroke=INK, width=OUTLINE)
    svg.rect(-10, line_y - 40, width + 20, 46, "#5a3b2e", stroke=INK, width=OUTLINE)
    post = 300
    for k in range(width // post):
        x = k * post + post / 2
        svg.rect(x - 16, line_y, 32, height - line_y, P["brown"], stroke=INK, width=DETAIL)
    rng = random.Random(61)
    for k in range(6):
        lantern(svg, (k + 0.5) * width / 6 + rng.uniform(-80, 80), height - 20, 160)
    return svg


def dojo_garden(width, height, line_y):
    svg = Svg(width, height)
    hill_layer(svg, width, height, line_y, 70, "#7aa05a", seed=62, bumps=12)
    rng = random.Random(63)
    for k in range(9):
        cherry_tree(svg, (k + rng.uniform(0.2, 0.8)) * width / 9, height - 30, rng.uniform(220, 300), rng)
    return svg


def far_pagodas(width, height):
    svg = Svg(width, height)
    colour = "#c98a8f"
    hill_layer(svg, width, height, 560, 200, colour, seed=64, bumps=6)
    for x in (900, 2700, 4300, 5400):
        pagoda(svg, x, 560, 360, shade(colour, 0.15), "#7d4e5a")
    return svg


# ---------------------------------------------------------------- floors and walls

def plank_floor(svg, x, y, width, height, seed):
    """Polished boards on a stone footing; the top edge is the ground line."""
    rng = random.Random(seed)
    svg.rect(x, y, width, height, "#6e6a72", stroke=None)
    svg.rect(x, y, width, 70, "#b9824c", stroke=None)
    board = 0
    bx = x
    while bx < x + width:
        w = rng.uniform(220, 360)
        svg.rect(bx, y + 4, min(w, x + width - bx), 62, mix("#c48c52", "#a86f3e", rng.uniform(0, 1)), stroke=INK,
                 width=DETAIL)
        bx += w
        board += 1
    for k in range(int(width / 180)):
        sx = x + k * 180 + (90 if k % 2 else 0)
        svg.rect(sx, y + 80 + (k % 3) * 100, 170, 90, mix("#7d7984", "#5f5b66", rng.uniform(0, 1)), rx=8,
                 stroke=INK, width=DETAIL)
    svg.line(x, y + 2, x + width, y + 2, INK, OUTLINE)


def wood_wall(svg, x, y, width, height, seed):
    rng = random.Random(seed)
    svg.rect(x, y, width, height, "#7a4a2e", stroke=INK, width=OUTLINE)
    svg.rect(x + width * 0.18, y, width * 0.12, height, tint("#7a4a2e", 0.2), stroke=None)
    yy = y + rng.uniform(100, 300)
    while yy < y + height:
        svg.rect(x - 2, yy, width + 4, 30, "#3f2a22", rx=6, stroke=INK, width=DETAIL)
        yy += 400


# ---------------------------------------------------------------- the arenas

def build(root):
    # Dojo: a courtyard at dusk.
    render(root, "arenas/dojo/sky", (3840, 2160), sky, 3840, 2160, "#5a4a8a", "#ffb37a", (1200, 700, 200), 3, 71, raster_scale=SOFT)
    far_pagodas(LAYER_WIDTH, 900).hazy().save(root, "arenas/dojo/far_hills")
    dojo_garden(LAYER_WIDTH, 800, 520).save(root, "arenas/dojo/mid_hills")
    dojo_fence(LAYER_WIDTH, 600, 380).save(root, "arenas/dojo/near_hills")
    render(root, "arenas/dojo/ground", GROUND_SIZE, plank_floor, 0, 0, *GROUND_SIZE, 72)
    render(root, "arenas/dojo/wall", WALL_SIZE, wood_wall, 0, 0, *WALL_SIZE, 73)
    # Bamboo: a green forest in morning mist.
    render(root, "arenas/bamboo/sky", (3840, 2160), sky, 3840, 2160, "#9fd0b8", "#eef6da", None, 4, 81, raster_scale=SOFT)
    bamboo_band(LAYER_WIDTH, 900, 420, "#8fb99a", 82, 40, 34).hazy().save(root, "arenas/bamboo/far_hills")
    bamboo_band(LAYER_WIDTH, 800, 300, "#5fa05a", 83, 26, 50).save(root, "arenas/bamboo/mid_hills")
    bamboo_band(LAYER_WIDTH, 600, 200, "#3f8a35", 84, 14, 70).save(root, "arenas/bamboo/near_hills")
    render(root, "arenas/bamboo/ground", GROUND_SIZE, earth_strip, 0, 0, *GROUND_SIZE, 85, 34, "#6b5a3a", "#4d3f29",
           ("#7dbf4f", "#4f8f3a"))
    render(root, "arenas/bamboo/wall", WALL_SIZE, bamboo_wall, 0, 0, *WALL_SIZE, 86)
    # Snow: a mountain pass.
    render(root, "arenas/snow/sky", (3840, 2160), sky, 3840, 2160, "#7f9cc9", "#e8f0fa", (3000, 600, 130), 5, 91, raster_scale=SOFT)
    snowy_peaks(LAYER_WIDTH, 900, 560, 380, "#8896b8", 92, 7).hazy().save(root, "arenas/snow/far_hills")
    snow_pines(LAYER_WIDTH, 800, 430, "#2f6a5a", 93).save(root, "arenas/snow/mid_hills")
    near = Svg(LAYER_WIDTH, 600)
    hill_layer(near, LAYER_WIDTH, 600, 330, 140, "#dfe8f4", seed=94, bumps=12)
    near.save(root, "arenas/snow/near_hills")
    render(root, "arenas/snow/ground", GROUND_SIZE, earth_strip, 0, 0, *GROUND_SIZE, 95, 40, "#7a7f8f", "#5a5f6e",
           (P["snow"], "#c4d3e8"))
    render(root, "arenas/snow/wall", WALL_SIZE, stone_wall, 0, 0, *WALL_SIZE, 96, "#a8b8cc")
    # Volcano: dark rock under a burning sky.
    render(root, "arenas/volcano/sky", (3840, 2160), sky, 3840, 2160, "#2a1626", "#d8573a", None, 2, 101, raster_scale=SOFT)
    volcano_layer(LAYER_WIDTH, 900).hazy().save(root, "arenas/volcano/far_hills")
    lava_rocks(LAYER_WIDTH, 800, 460, "#5a3f48", 102).save(root, "arenas/volcano/mid_hills")
    lava_rocks(LAYER_WIDTH, 600, 330, "#3b2c33", 103).save(root, "arenas/volcano/near_hills")
    render(root, "arenas/volcano/ground", GROUND_SIZE, earth_strip, 0, 0, *GROUND_SIZE, 104, 30, "#3a2f36",
           "#2a2228", (P["orange"], "#a83a1e"))
    render(root, "arenas/volcano/wall", WALL_SIZE, stone_wall, 0, 0, *WALL_SIZE, 105, "#5a4a52")
