"""Reward boxes, the opening burst and the economy's icons.

A closed box is 300x300 with its lid on; an opened box is 300x600 (the game
doubles the picture's height as it opens) with the lid flung up above the
glowing body. One colour per box kind, the same inks as every other sprite.
"""

from svgkit import INK, UI_OUTLINE, DETAIL, PALETTE, Svg, shade, tint, star_points, point_on_circle

P = PALETTE

# regular, rare, epic, legendary
BOX_COLOURS = {"regular": P["wood"], "rare": P["blue"], "epic": P["crimson"], "legendary": P["gold"]}
BAND = {"regular": P["steel_dark"], "rare": P["steel"], "epic": P["gold"], "legendary": P["snow"]}


def box_body(svg, colour, band, top):
    """The lower part of a chest from y=top to top+170, 260 wide."""
    svg.rect(20, top, 260, 170, shade(colour, 0.15), rx=22, stroke=INK, width=UI_OUTLINE)
    svg.rect(34, top + 14, 232, 60, tint(colour, 0.25), rx=14, stroke=None, opacity=0.7)
    svg.rect(126, top, 48, 170, band, stroke=INK, width=DETAIL)
    svg.rect(20, top + 120, 260, 24, shade(band, 0.2), stroke=INK, width=DETAIL)


def lid(svg, colour, band, top):
    """The lid, 280 wide and 90 high, its lock plate hanging under its middle."""
    svg.rect(10, top, 280, 90, colour, rx=30, stroke=INK, width=UI_OUTLINE)
    svg.rect(26, top + 10, 248, 26, tint(colour, 0.4), rx=12, stroke=None, opacity=0.8)
    svg.rect(126, top, 48, 90, band, stroke=INK, width=DETAIL)
    svg.rect(128, top + 64, 44, 52, shade(band, 0.3), rx=8, stroke=INK, width=UI_OUTLINE)
    svg.circle(150, top + 88, 8, INK, stroke=None)


def closed_box(kind):
    colour, band = BOX_COLOURS[kind], BAND[kind]
    svg = Svg(300, 300)
    svg.ellipse(150, 284, 130, 14, INK, stroke=None, opacity=0.25)
    box_body(svg, colour, band, 104)
    lid(svg, colour, band, 30)
    if kind == "legendary":
        for x, y in ((44, 40), (258, 70), (60, 250)):
            svg.polygon(star_points(x, y, 4, 16, 5), P["snow"], stroke=INK, width=DETAIL)
    return svg


def opened_box(kind):
    colour, band = BOX_COLOURS[kind], BAND[kind]
    svg = Svg(300, 600)
    svg.ellipse(150, 584, 130, 14, INK, stroke=None, opacity=0.25)
    # light spilling out of the open chest
    svg.polygon([(40, 414), (260, 414), (300, 140), (0, 140)], P["yellow"], stroke=None, opacity=0.35)
    svg.polygon([(80, 414), (220, 414), (240, 200), (60, 200)], P["snow"], stroke=None, opacity=0.45)
    svg.ellipse(150, 414, 120, 26, P["yellow"], stroke=INK, width=DETAIL)
    box_body(svg, colour, band, 404)
    svg.open_group(transform="rotate(-14 150 100)")
    lid(svg, colour, band, 40)
    svg.close_group()
    return svg


def burst():
    """Rays behind the card as a box opens; white so the game can tint it."""
    svg = Svg(600, 600)
    for i in range(16):
        a = i * 360 / 16
        tip1 = point_on_circle(300, 300, 300, a - 6)
        tip2 = point_on_circle(300, 300, 300, a + 6)
        svg.polygon([(300, 300), tip1, tip2], "#ffffff", stroke=None, opacity=0.55)
    svg.circle(300, 300, 120, "#ffffff", stroke=None, opacity=0.5)
    return svg


def gift():
    """The free gift: a wrapped present with a bow."""
    svg = Svg(160, 160)
    red, ribbon = P["red"], P["gold"]
    svg.rect(18, 64, 124, 84, shade(red, 0.1), rx=12, stroke=INK, width=UI_OUTLINE)
    svg.rect(10, 44, 140, 34, red, rx=10, stroke=INK, width=UI_OUTLINE)
    svg.rect(68, 44, 24, 104, ribbon, stroke=INK, width=DETAIL)
    svg.path("M80,44 C50,4 18,24 40,44 Z", ribbon, stroke=INK, width=DETAIL)
    svg.path("M80,44 C110,4 142,24 120,44 Z", ribbon, stroke=INK, width=DETAIL)
    svg.circle(80, 42, 10, shade(ribbon, 0.2), stroke=INK, width=DETAIL)
    return svg


def badge():
    """The red dot that marks a button with something waiting."""
    svg = Svg(64, 64)
    svg.circle(32, 32, 26, P["red"], stroke=INK, width=UI_OUTLINE)
    svg.rect(28, 14, 8, 24, "#ffffff", rx=4, stroke=None)
    svg.circle(32, 46, 5, "#ffffff", stroke=None)
    return svg


def crossed_swords():
    """The daily battle: two blades crossed over a sun."""
    svg = Svg(160, 160)
    svg.circle(80, 80, 60, P["orange"], stroke=INK, width=UI_OUTLINE)
    for angle in (-45, 45):
        svg.open_group(transform="rotate(%d 80 80)" % angle)
        svg.rect(74, 12, 12, 100, P["steel"], rx=4, stroke=INK, width=DETAIL)
        svg.rect(62, 108, 36, 10, P["gold"], rx=4, stroke=INK, width=DETAIL)
        svg.rect(74, 118, 12, 28, P["brown"], rx=4, stroke=INK, width=DETAIL)
        svg.close_group()
    return svg


def video():
    """The rewarded video: a screen with a play mark."""
    svg = Svg(160, 160)
    svg.rect(12, 30, 136, 100, P["navy"], rx=16, stroke=INK, width=UI_OUTLINE)
    svg.polygon([(64, 56), (64, 104), (106, 80)], "#ffffff", stroke=INK, width=DETAIL)
    return svg


def build(root):
    for kind in BOX_COLOURS:
        closed_box(kind).save(root, "rewards/box_%s" % kind)
        opened_box(kind).save(root, "rewards/box_%s_open" % kind)
    burst().save(root, "rewards/burst")
    gift().save(root, "rewards/gift")
    badge().save(root, "rewards/badge")
    crossed_swords().save(root, "rewards/daily_battle")
    video().save(root, "rewards/video")
