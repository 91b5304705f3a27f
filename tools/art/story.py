"""The slides of the story's cut-scenes, 1920x1080 px: the cast drawn as the fighters are,
standing in the campaign's landscapes.
"""

import boss
import fighters
import portraits
from level_previews import ARENAS
from scenery import sky, hill_layer, pine
from svgkit import INK, OUTLINE, PALETTE, Svg, shade

P = PALETTE
WIDTH, HEIGHT = 1920, 1080
GROUND = 860
KIRO, MEI, RYU = fighters.SUITS[0], fighters.SUITS[2], fighters.SUITS[3]
HARA, ECLIPSE = portraits.HARA, boss.ECLIPSE


def landscape(arena, seed, night=False, sun=True):
    top, bottom, far, near, ground, trees = ARENAS[arena]
    svg = Svg(WIDTH, HEIGHT)
    if night:
        top, bottom = "#1d1f3f", shade(bottom, 0.45)
    sky(svg, WIDTH, HEIGHT, top, bottom, sun=(1560, 200, 70) if sun and not night else None, clouds=3, seed=seed)
    if night:
        svg.circle(1560, 190, 70, "#f4f1dc", stroke=None)
    hill_layer(svg, WIDTH, HEIGHT, 560, 120, shade(far, 0.3) if night else far, seed=seed, bumps=4)
    hill_layer(svg, WIDTH, HEIGHT, 690, 90, shade(near, 0.3) if night else near, seed=seed + 1, bumps=5)
    for x in (120, 300, 1650, 1830):
        pine(svg, x, 840, 170, shade(trees, 0.3) if night else trees)
    svg.rect(0, GROUND, WIDTH, HEIGHT - GROUND, shade(ground, 0.3) if night else ground, stroke=INK, width=OUTLINE)
    return svg


def figure(svg, suit, x, size=1.0, facing=1):
    """A fighter standing on the ground line with its centre at x; facing -1 looks left."""
    scale = 1.6 * size
    svg.ellipse(x, GROUND + 10, 120 * scale, 18 * scale, "#000000", stroke=None, opacity=0.18)
    left = x - 100 * scale * facing
    svg.open_group("translate(%g,%g) scale(%g,%g)" % (left, GROUND - 350 * scale, scale * facing, scale))
    fighters.draw_fighter(svg, suit, 0.0)
    svg.close_group()


def scroll(svg, x, y, size=1.0):
    """The scroll of balance: a paper band between two wooden rods."""
    w, h = 150 * size, 60 * size
    svg.rect(x - w / 2, y - h / 2, w, h, "#f6ecd0", rx=6, stroke=INK, width=OUTLINE)
    svg.line(x - w / 4, y, x + w / 4, y, stroke=P["red"], width=OUTLINE)
    for dx in (-w / 2, w / 2):
        svg.rect(x + dx - 10 * size, y - h / 2 - 12 * size, 20 * size, h + 24 * size, P["wood"], rx=8, stroke=INK,
                 width=OUTLINE)


SLIDES = {
    "scroll_stolen_1": lambda: [landscape("Dojo", 3, night=True), ("figure", RYU, 1300, 1.0, 1), ("scroll", 1540, 560)],
    "scroll_stolen_2": lambda: [landscape("Dojo", 4), ("figure", HARA, 760, 1.0, 1), ("figure", KIRO, 1160, 1.0, -1)],
    "scroll_stolen_3": lambda: [landscape("Bamboo", 5), ("figure", KIRO, 820, 0.8, 1), ("figure", MEI, 1100, 0.8, 1)],
    "eclipse_throne_1": lambda: [landscape("Volcano", 6, sun=False), ("figure", ECLIPSE, 960, 1.3, -1),
                                 ("scroll", 960, 330)],
    "eclipse_throne_2": lambda: [landscape("Volcano", 7, sun=False), ("figure", MEI, 620, 0.9, 1),
                                 ("figure", KIRO, 900, 0.9, 1), ("figure", RYU, 1180, 0.9, 1)],
    "dawn_1": lambda: [landscape("Hills", 8), ("figure", KIRO, 960, 1.1, 1), ("scroll", 1170, 520)],
    "dawn_2": lambda: [landscape("Dojo", 9), ("figure", MEI, 480, 0.9, 1), ("figure", HARA, 800, 0.9, 1),
                       ("figure", KIRO, 1120, 0.9, -1), ("figure", RYU, 1440, 0.9, -1)],
}


def build(root):
    for name, make in SLIDES.items():
        parts = make()
        svg = parts[0]
        for part in parts[1:]:
            if part[0] == "figure":
                figure(svg, *part[1:])
            else:
                scroll(svg, *part[1:])
        svg.save(root, "story/" + name)
