"""The game's icon: the classic ninja over a raised katana on the red portrait backdrop.

Writes assets/sprites/ui/icon.svg (the window icon, 256x256) and, when
rsvg-convert is installed, the PNG sizes of the desktop icon theme into
desktop/icons/ (committed, so a build needs no image tools).
"""

import os
import shutil
import subprocess

import generated
from svgkit import INK, OUTLINE, PALETTE, Svg, shade, tint, star_points
import fighters
import weapons

SIZE = 256
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw(svg):
    back = PALETTE["red"]
    glow = svg.radial([(0, tint(back, 0.55)), (0.7, back), (1, shade(back, 0.2))], 128, 110, 160)
    svg.rect(6, 6, 244, 244, glow, rx=44, stroke=INK, width=OUTLINE + 1)
    svg.polygon(star_points(48, 52, 4, 14, 4), tint(back, 0.7), stroke=None, opacity=0.8)
    svg.ellipse(128, 236, 70, 9, shade(back, 0.35), stroke=None, opacity=0.6)
    svg.open_group("translate(50,30) scale(0.6)")
    fighters.draw_fighter(svg, fighters.SUITS[0], 0.0)
    svg.close_group()
    # The katana rises from the fist, where its hinge sits in a fight.
    fist_x, fist_y = (50 + 0.6 * fighters.FIST[0], 30 + 0.6 * fighters.FIST[1])
    svg.open_group("translate(%g,%g) rotate(40) scale(0.45) translate(-20,-290)" % (fist_x, fist_y))
    weapons.katana(svg)
    svg.close_group()


def build(root):
    svg = Svg(SIZE, SIZE)
    draw(svg)
    path = svg.save(root, "ui/icon")
    if generated.checking():
        return  # the PNGs depend on the converter's version; the check covers the SVG they come from
    converter = shutil.which("rsvg-convert")
    if not converter:
        print("rsvg-convert is missing: desktop/icons/ left as they are")
        return
    icons = os.path.normpath(os.path.join(root, "..", "..", "desktop", "icons"))
    os.makedirs(icons, exist_ok=True)
    for size in PNG_SIZES:
        subprocess.run([converter, "-w", str(size), "-h", str(size), "-o",
                        os.path.join(icons, "%d.png" % size), path], check=True)
