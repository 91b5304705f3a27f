"""The plain test arena: ground, wall, crate, capsule and a sky."""

from svgkit import PALETTE, Svg
from scenery import earth_strip, stone_wall, crate, sky, capsule_prop


def build(root):
    ground = Svg(5000, 100)
    earth_strip(ground, 0, 0, 5000, 100, seed=11, grass_depth=30)
    ground.save(root, "sandbox/ground")

    wall = Svg(100, 1500)
    stone_wall(wall, 0, 0, 100, 1500, seed=12)
    wall.save(root, "sandbox/wall")

    box = Svg(100, 100)
    crate(box, 0, 0, 100)
    box.save(root, "sandbox/box")

    capsule = Svg(100, 200)
    capsule_prop(capsule, 0, 0, 100, 200, PALETTE["sky"])
    capsule.save(root, "sandbox/capsule")

    background = Svg(1920, 1080)
    sky(background, 1920, 1080, "#5aa7e6", "#cfeefc", sun=(1500, 230, 90), clouds=4, seed=13)
    background.save(root, "sandbox/background")
