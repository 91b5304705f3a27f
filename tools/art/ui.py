"""UI pieces at their 1920x1080 layout size: buttons, panel, icons, bars, coins.

Buttons and panels carry no text (the game writes its own labels on them).
Bar fills are white so the game can tint them.
"""

import math

from svgkit import INK, UI_OUTLINE, DETAIL, PALETTE, Svg, mix, shade, tint, star_points, regular_polygon
import emblems as em

P = PALETTE
BUTTON = "#f39c2b"
DISABLED = "#a7a9b5"
PANEL = "#fff4dc"
PANEL_EDGE = "#d9a86a"
LIP = 12          # depth of a button's lower lip


def raised(svg, x, y, w, h, colour, pressed, radius):
    """A button face over a darker lip; a pressed face sinks onto the lip."""
    sink = LIP - 3 if pressed else 0
    svg.rect(x, y + LIP, w, h - LIP, shade(colour, 0.4), rx=radius, stroke=INK, width=UI_OUTLINE)
    face = colour if not pressed else shade(colour, 0.12)
    svg.rect(x, y + sink, w, h - LIP, face, rx=radius, stroke=INK, width=UI_OUTLINE)
    shine = tint(face, 0.35)
    inner = radius * 0.7
    svg.rect(x + 14, y + sink + 10, w - 28, (h - LIP) * 0.32, shine, rx=inner, stroke=None, opacity=0.8)


LOOKS = {"normal": (BUTTON, False), "pressed": (BUTTON, True), "disabled": (DISABLED, False)}


def buttons(root):
    for look, (colour, pressed) in LOOKS.items():
        svg = Svg(400, 120)
        raised(svg, 5, 5, 390, 110, colour, pressed, 34)
        svg.save(root, "ui/button_%s" % look)
        svg = Svg(160, 160)
        raised(svg, 5, 5, 150, 150, colour, pressed, 71)
        svg.save(root, "ui/button_round_%s" % look)


def panel(root):
    svg = Svg(800, 600)
    svg.rect(10, 18, 780, 574, shade(PANEL_EDGE, 0.35), rx=46, stroke=None, opacity=0.6)
    svg.rect(6, 6, 788, 580, PANEL_EDGE, rx=46, stroke=INK, width=UI_OUTLINE)
    svg.rect(28, 28, 744, 536, PANEL, rx=30, stroke=INK, width=DETAIL)
    svg.rect(28, 470, 744, 94, mix(PANEL, PANEL_EDGE, 0.25), rx=30, stroke=None)
    svg.rect(28, 28, 744, 536, "none", rx=30, stroke=INK, width=DETAIL)
    svg.save(root, "ui/panel")


# ---------------------------------------------------------------- icons (128x128, white glyph, ink edge)

GLYPH = "#ffffff"


def icon(draw, size=128):
    svg = Svg(size, size)
    draw(svg)
    return svg


def pause_glyph(svg):
    for x in (30, 74):
        svg.rect(x, 22, 24, 84, GLYPH, rx=8, stroke=INK, width=UI_OUTLINE)


def play_glyph(svg):
    svg.path("M38,20 L108,64 L38,108 Z", GLYPH, stroke=INK, width=UI_OUTLINE)


def home_glyph(svg):
    svg.path("M14,64 L64,18 L114,64 L100,64 L100,110 L74,110 L74,80 L54,80 L54,110 L28,110 L28,64 Z", GLYPH,
             stroke=INK, width=UI_OUTLINE)


def retry_glyph(svg):
    """A three-quarter ring turning clockwise, with its arrow head at the leading end."""
    cx, cy, r_out, r_in = 64, 68, 44, 24
    start, end = 70, -200
    steps = 24
    ring = [(cx + r * math.cos(math.radians(start + (end - start) * k / steps)),
             cy - r * math.sin(math.radians(start + (end - start) * k / steps)))
            for r in (r_out, r_in) for k in range(steps + 1)]
    outer, inner = ring[:steps + 1], ring[steps + 1:]
    svg.polygon(outer + inner[::-1], GLYPH, stroke=INK, width=UI_OUTLINE)
    a = math.radians(end)
    mid = (r_out + r_in) / 2
    base = (cx + mid * math.cos(a), cy - mid * math.sin(a))
    normal = (math.cos(a), -math.sin(a))
    forward = (math.sin(a), math.cos(a))       # clockwise on screen
    tip = (base[0] + forward[0] * 30, base[1] + forward[1] * 30)
    svg.polygon([(base[0] + normal[0] * 26, base[1] + normal[1] * 26), tip,
                 (base[0] - normal[0] * 26, base[1] - normal[1] * 26)], GLYPH, stroke=INK, width=UI_OUTLINE)


def arrow_button(direction):
    svg = Svg(220, 220)
    svg.circle(110, 110, 100, "#1c1626", stroke="#ffffff", width=UI_OUTLINE, opacity=0.45)
    svg.circle(110, 110, 100, "none", stroke="#ffffff", width=UI_OUTLINE, opacity=0.8)
    s = 1 if direction == "right" else -1
    points = [(110 - s * 40, 70), (110 + s * 10, 70), (110 + s * 58, 110), (110 + s * 10, 150), (110 - s * 40, 150),
              (110 + s * 4, 110)]
    svg.polygon(points, "#ffffff", stroke=INK, width=UI_OUTLINE, opacity=0.9)
    return svg


def bars(root):
    svg = Svg(600, 40)
    svg.rect(3, 3, 594, 34, "#2b2b3a", rx=17, stroke=INK, width=UI_OUTLINE)
    svg.rect(9, 9, 582, 10, "#3b3b4c", rx=5, stroke=None)
    svg.save(root, "ui/bar_frame")
    svg = Svg(600, 40)
    svg.rect(7, 7, 586, 26, "#ffffff", rx=13, stroke=None)
    svg.rect(14, 10, 572, 7, "#ffffff", rx=3.5, stroke=None, opacity=0.6)
    svg.save(root, "ui/bar_fill")


def coin(colour, mark):
    svg = Svg(96, 96)
    svg.circle(48, 52, 40, shade(colour, 0.35), stroke=INK, width=UI_OUTLINE)
    svg.circle(48, 46, 40, colour, stroke=INK, width=UI_OUTLINE)
    svg.circle(48, 46, 28, shade(colour, 0.12), stroke=shade(colour, 0.4), width=DETAIL)
    mark(svg, colour)
    svg.path("M22,34 Q30,16 52,12", "none", stroke=tint(colour, 0.6), width=5)
    return svg


def gold_mark(svg, colour):
    svg.polygon(star_points(48, 47, 5, 17, 7), tint(colour, 0.4), stroke=shade(colour, 0.45), width=DETAIL)


def silver_mark(svg, colour):
    svg.polygon(regular_polygon(48, 46, 4, 16, -90), tint(colour, 0.45), stroke=shade(colour, 0.45), width=DETAIL)


def lock():
    svg = Svg(96, 96)
    svg.path("M30,44 V32 A18,18 0 0 1 66,32 V44", "none", stroke=INK, width=18)
    svg.path("M30,44 V32 A18,18 0 0 1 66,32 V44", "none", stroke="#b8bfcc", width=8)
    svg.rect(16, 42, 64, 46, P["gold"], rx=10, stroke=INK, width=UI_OUTLINE)
    svg.rect(16, 66, 64, 22, shade(P["gold"], 0.2), rx=10, stroke=None)
    svg.rect(16, 42, 64, 46, "none", rx=10, stroke=INK, width=UI_OUTLINE)
    svg.circle(48, 60, 7, INK, stroke=None)
    svg.rect(45, 62, 6, 14, INK, rx=3, stroke=None)
    return svg


def star():
    svg = Svg(96, 96)
    svg.polygon(star_points(48, 52, 5, 42, 19), P["gold"], stroke=INK, width=UI_OUTLINE)
    svg.polygon(star_points(48, 52, 5, 24, 11), tint(P["gold"], 0.45), stroke=None)
    return svg


def side_pointer():
    """A rounded arrow head pointing down at a fighter; white so the game can tint it."""
    svg = Svg(64, 48)
    svg.path("M10,8 Q6,8 9,12 L29,40 Q32,44 35,40 L55,12 Q58,8 54,8 Z", "#ffffff", stroke=INK, width=UI_OUTLINE)
    return svg


def check():
    svg = Svg(96, 96)
    svg.circle(48, 48, 42, P["green"], stroke=INK, width=UI_OUTLINE)
    svg.polyline([(27, 50), (42, 65), (70, 33)], INK, 18)
    svg.polyline([(27, 50), (42, 65), (70, 33)], "#ffffff", 8)
    return svg


def die():
    """A tilted die: the quick match's card of a random pick."""
    svg = Svg(128, 128)
    svg.open_group(transform="rotate(-12 64 64)")
    svg.rect(20, 20, 88, 88, "#ffffff", rx=18, stroke=INK, width=UI_OUTLINE)
    for x, y in ((42, 42), (86, 42), (42, 86), (86, 86)):
        svg.circle(x, y, 9, INK, stroke=None)
    svg.circle(64, 64, 9, P["red"], stroke=None)
    svg.close_group()
    return svg


# ---------------------------------------------------------------- perk badges and rarities

PERKS = {
    "projectile": (P["steel_dark"], em.shuriken_emblem),
    "precision": (P["red"], em.crosshair_emblem),
    "swiftness": (P["sky"], em.wing_emblem),
    "recovery": (P["pink"], em.heart_emblem),
    "dauntless": (P["crimson"], em.flame_emblem),
    "stun": (P["purple"], em.stars_emblem),
    "lightness": (P["teal"], em.feather_emblem),
    "explosion": ("#5a4a44", em.burst_emblem),
    "jolt": (P["navy"], em.bolt_emblem),
    "shield": (P["blue"], em.shield_emblem),
    "shadow_ninja": (P["violet"], em.ninja_emblem),
}

RARITIES = {
    "common": "#9aa3b3",
    "rare": "#3a8ee6",
    "epic": "#9b4de0",
    "legendary": "#f5b82e",
    "boss": "#e03a3a",
}


def perk_badge(colour, emblem):
    svg = Svg(96, 96)
    svg.circle(48, 48, 42, colour, stroke=INK, width=UI_OUTLINE)
    svg.circle(48, 48, 33, shade(colour, 0.18), stroke=None)
    emblem(svg, 48, 48, 26)
    return svg


def rarity_frame(colour):
    """A ring that sits over a 300x300 weapon card; the middle is left open."""
    svg = Svg(300, 300)
    svg.circle(150, 150, 138, "none", stroke=INK, width=UI_OUTLINE + 12)
    svg.circle(150, 150, 138, "none", stroke=colour, width=12)
    svg.circle(150, 150, 134, "none", stroke=tint(colour, 0.45), width=3)
    for angle in (90, 210, 330):
        x = 150 + 138 * math.cos(math.radians(angle))
        y = 150 - 138 * math.sin(math.radians(angle))
        svg.polygon(regular_polygon(x, y, 4, 16), colour, stroke=INK, width=DETAIL)
    return svg


def rarity_gem(colour):
    svg = Svg(64, 64)
    svg.polygon(regular_polygon(32, 32, 6, 27), colour, stroke=INK, width=UI_OUTLINE - 1)
    svg.polygon(regular_polygon(32, 30, 6, 15), tint(colour, 0.45), stroke=None)
    svg.polygon([(22, 20), (32, 14), (32, 26)], "#ffffff", stroke=None, opacity=0.7)
    return svg


def finger():
    """A gloved hand pointing down at a touch button (tip at the bottom centre)."""
    svg = Svg(160, 160)
    glove = "#ffffff"
    svg.rect(66, 70, 28, 84, glove, rx=14, stroke=INK, width=UI_OUTLINE)
    svg.rect(38, 14, 86, 74, glove, rx=30, stroke=INK, width=UI_OUTLINE)
    for x in (58, 80, 102):
        svg.line(x, 60, x, 84, INK, DETAIL)
    svg.rect(44, 6, 74, 18, P["red"], rx=8, stroke=INK, width=DETAIL + 1)
    svg.path("M70,140 Q80,148 90,140", "none", stroke=mix(glove, INK, 0.3), width=DETAIL)
    return svg


def build(root):
    buttons(root)
    panel(root)
    for name, draw in (("pause", pause_glyph), ("play", play_glyph), ("home", home_glyph), ("retry", retry_glyph)):
        icon(draw).save(root, "ui/" + name)
    arrow_button("left").save(root, "ui/arrow_left")
    arrow_button("right").save(root, "ui/arrow_right")
    bars(root)
    coin(P["gold"], gold_mark).save(root, "ui/coin_gold")
    coin("#cfd6e0", silver_mark).save(root, "ui/coin_silver")
    lock().save(root, "ui/lock")
    star().save(root, "ui/star")
    check().save(root, "ui/check")
    die().save(root, "ui/random")
    side_pointer().save(root, "ui/side_pointer")
    for name, (colour, emblem) in PERKS.items():
        perk_badge(colour, emblem).save(root, "ui/perks/" + name)
    for name, colour in RARITIES.items():
        rarity_frame(colour).save(root, "ui/rarity/" + name)
        rarity_gem(colour).save(root, "ui/rarity/%s_gem" % name)
    finger().save(root, "ui/finger")
