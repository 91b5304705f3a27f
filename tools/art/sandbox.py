"""The plain test arena: ground, wall, crate, capsule and a sky."""

from svgkit import PALETTE, render
from scenery import earth_strip, stone_wall, crate, sky, capsule_prop


def build(root):
    render(root, "sandbox/ground", (5000, 100), earth_strip, 0, 0, 5000, 100, 11, 30)
    render(root, "sandbox/wall", (100, 1500), stone_wall, 0, 0, 100, 1500, 12)
    render(root, "sandbox/box", (100, 100), crate, 0, 0, 100)
    render(root, "sandbox/capsule", (100, 200), capsule_prop, 0, 0, 100, 200, PALETTE["sky"])
    render(root, "sandbox/background", (1920, 1080), sky, 1920, 1080, "#5aa7e6", "#cfeefc", (1500, 230, 90), 4, 13)
