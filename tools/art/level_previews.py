"""A preview picture per campaign level for the briefing: the level's arena as a small
landscape, 640x360 px, with the spot where its enemy stands.

Reads the arena and enemy suit of each level from data/catalogue/levels.json, so the
pictures follow the level data. An enemy whose suit has a sprite set is left out: he may
fight in another suit than the listed one, and the briefing draws him in the one he wears.
"""

import json
import os

import boss
import fighters
from scenery import sky, hill_layer, earth_strip, pine
from svgkit import INK, OUTLINE, PALETTE, Svg, hexcol, rgb, shade

P = PALETTE
WIDTH, HEIGHT = 640, 360
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "catalogue")
LEVELS = os.path.join(CATALOGUE, "levels.json")

# Per arena: sky top and bottom, far and near hill colours, ground top colour, tree colour.
ARENAS = {
    "Hills": ("#7fb8e8", "#dcefff", "#9fb4d8", "#6fae8a", P["grass"], "#3f7a5a"),
    "Dojo": ("#e8a66f", "#fbe3c4", "#c99a7a", "#a8744f", P["wood"], "#7a4a2e"),
    "Bamboo": ("#8fd0a8", "#e6f6d8", "#7fbf8a", "#4f9a5f", P["lime"], P["jade"]),
    "Snow": ("#9fc4e8", "#f4f8ff", "#c9d6e6", "#e8eef6", P["snow"], "#7d9bb8"),
    "Volcano": ("#5a2a3a", "#f08a5a", "#7a3a3a", "#4a2a2a", "#6b4129", "#2b1a1a"),
}
# The boss arena is the Hills art under the colour that boss/eclipse_background.json lays over it.
ECLIPSE_TINT = (0.42, 0.36, 0.62)
ARENAS["Eclipse"] = tuple(hexcol(*[c * t for c, t in zip(rgb(colour), ECLIPSE_TINT)]) for colour in ARENAS["Hills"])

# The hidden suits (data/catalogue/hidden_suits.json): the training dummy and the Herald.
HIDDEN_SUITS = {100: fighters.DUMMY, 101: boss.SHADOW}


def suit_of(suit_id):
    return HIDDEN_SUITS.get(suit_id) or fighters.SUITS[suit_id % len(fighters.SUITS)]


def suits_the_briefing_draws():
    """The suits with a sprite set: the briefing draws their fighter over the picture."""
    drawn = set()
    for name in ("suits.json", "hidden_suits.json"):
        with open(os.path.join(CATALOGUE, name)) as f:
            drawn.update(row["identifier"] for row in json.load(f) if row.get("spriteSet"))
    return drawn


def preview(level, drawn_by_briefing):
    top, bottom, far, near, ground, trees = ARENAS.get(level["sceneName"], ARENAS["Hills"])
    svg = Svg(WIDTH, HEIGHT)
    if level["sceneName"] == "Eclipse":
        sky(svg, WIDTH, HEIGHT, top, bottom)
        svg.circle(520, 70, 34, "#120f1c", stroke=P["gold"], width=3)
    else:
        sky(svg, WIDTH, HEIGHT, top, bottom, sun=(520, 70, 34), clouds=2, seed=level["id"])
    hill_layer(svg, WIDTH, HEIGHT, 200, 50, far, seed=level["id"] * 3, bumps=3)
    hill_layer(svg, WIDTH, HEIGHT, 250, 36, near, seed=level["id"] * 3 + 1, bumps=4)
    for x in (60, 130, 470, 590):
        pine(svg, x, 280, 70, trees)
    svg.rect(0, 290, WIDTH, 70, ground, stroke=INK, width=OUTLINE)
    svg.ellipse(330, 300, 70, 10, shade(ground, 0.35), stroke=None, opacity=0.7)
    enemy = level.get("enemySuitID", 0)
    if enemy not in drawn_by_briefing:
        # The briefing's picture of the enemy covers this spot (scenes/LevelMenu.json).
        svg.open_group("translate(270,130) scale(0.48)")
        fighters.draw_fighter(svg, suit_of(enemy), 0.0)
        svg.close_group()
    return svg


def build(root):
    with open(LEVELS) as f:
        levels = json.load(f)
    drawn = suits_the_briefing_draws()
    for level in levels:
        preview(level, drawn).save(root, "levels/preview_%02d" % level["id"])
