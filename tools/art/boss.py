"""The Eclipse boss, its shadow ninjas and the things it throws.

The boss uses the same 200x360 body as every suit, with one face image per
move. Its separate eye sprites are 100x40 and sit over the eye opening at
(+0.37 m, +0.9 m) from the body centre.
"""

from svgkit import INK, OUTLINE, DETAIL, PALETTE, Svg, star_points, flash_white, flash_red
import fighters
import weapons

P = PALETTE
VIOLET_GLOW = "#d9b8ff"

ECLIPSE = dict(name="eclipse", suit="#241f3d", face="#120f1c", band=P["gold"], belt=P["gold"], feet="#16132a",
               glove="#3a2f66", eye=VIOLET_GLOW, tails=3, tail_length=1.3, extras=["corona", "moon", "glow_eyes"],
               plate=P["gold"], backdrop=P["purple"])

SHADOW = dict(name="shadow", suit="#2a2140", face="#120f1c", band="#5b3f99", belt="#1d1730", feet="#1d1730",
              glove="#2a2140", eye="#b58cff", tails=2, extras=["glow_eyes"], backdrop=P["purple"])

FACES = {"face_shadow": "#b58cff", "face_sword": P["red"], "face_beam": P["gold"]}


def eclipse_body(paint=None, look="open", eye=None):
    suit = dict(ECLIPSE, eye=eye or ECLIPSE["eye"])
    svg = Svg(fighters.WIDTH, fighters.HEIGHT, paint)
    fighters.draw_fighter(svg, suit, 0.0, look)
    return svg


def eye_pair(glowing):
    svg = Svg(100, 40)
    for x in (33, 67):
        if glowing:
            svg.circle(x, 20, 17, VIOLET_GLOW, stroke=None, opacity=0.45)
        svg.ellipse(x, 20, 11, 8, "#ffffff" if glowing else VIOLET_GLOW, stroke=INK, width=DETAIL)
        svg.circle(x + 2, 21, 4, P["pink"] if glowing else "#7a4cc2", stroke=None)
    return svg


def flare():
    svg = Svg(120, 120)
    svg.circle(60, 60, 36, VIOLET_GLOW, stroke=None, opacity=0.4)
    svg.polygon(star_points(60, 60, 4, 56, 7), "#ffffff", stroke=None)
    svg.polygon(star_points(60, 60, 4, 30, 5, -45), P["pink"], stroke=None)
    svg.circle(60, 60, 10, "#ffffff", stroke=None)
    return svg


def eclipse_sword(svg):
    blade = "M30,6 L46,60 L42,300 L18,300 L14,60 Z"
    svg.path(blade, "#3a2f66", stroke=None)
    svg.path("M30,6 L46,60 L42,300 L30,300 Z", "#57479a", stroke=None)
    svg.path("M30,20 L30,292", "none", stroke=VIOLET_GLOW, width=4)
    svg.path(blade, "none", stroke=INK, width=OUTLINE)
    svg.rect(2, 298, 56, 16, P["gold"], rx=6, stroke=INK, width=OUTLINE)
    weapons.wrapped_grip(svg, 21, 314, 18, 70, colour="#3a2f66", under=P["gold"])
    svg.circle(30, 390, 8, P["gold"], stroke=INK, width=DETAIL)


def laser(svg):
    glow = svg.linear([(0, VIOLET_GLOW, 0), (0.5, VIOLET_GLOW, 0.9), (1, VIOLET_GLOW, 0)], 0, 0, 40, 0)
    svg.rect(2, 4, 36, 192, glow, rx=18, stroke=None)
    svg.rect(12, 10, 16, 180, "#ffffff", rx=8, stroke=None)


def sky_beam():
    svg = Svg(200, 1600)
    glow = svg.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.55), (1, "#ffffff", 0)], 0, 0, 200, 0)
    svg.rect(0, 0, 200, 1600, glow, stroke=None)
    svg.rect(60, 0, 80, 1600, "#ffffff", rx=40, stroke=None, opacity=0.9)
    svg.ellipse(100, 1560, 98, 34, "#ffffff", stroke=None, opacity=0.6)
    return svg


def eclipse_sky():
    """The eclipse that hangs in the boss arena's sky and later merges into the boss."""
    svg = Svg(640, 640)
    corona = svg.radial([(0, "#ffffff", 0.0), (0.42, "#ffffff", 0.0), (0.47, P["gold"], 0.95),
                         (0.62, VIOLET_GLOW, 0.45), (1, P["purple"], 0.0)], 320, 320, 320)
    svg.circle(320, 320, 320, corona, stroke=None)
    svg.polygon(star_points(320, 320, 12, 300, 175), P["gold"], stroke=None, opacity=0.2)
    svg.circle(320, 320, 150, "#120f1c", stroke=P["gold"], width=6)
    svg.circle(296, 300, 128, "#1d1730", stroke=None, opacity=0.8)
    return svg


def merge_burst():
    svg = Svg(400, 400)
    glow = svg.radial([(0, "#ffffff", 1.0), (0.35, VIOLET_GLOW, 0.8), (1, P["purple"], 0.0)], 200, 200, 200)
    svg.circle(200, 200, 200, glow, stroke=None)
    svg.polygon(star_points(200, 200, 8, 196, 40), "#ffffff", stroke=None, opacity=0.7)
    return svg


BOSS_PIECES = {
    "eclipse_sword": ((60, 400), eclipse_sword, [(30, 280), (30, 30)]),
    "laser": ((40, 200), laser, [(20, 180), (20, 20)]),
}


def build(root):
    folder = "fighters/eclipse/"
    eclipse_body().save(root, folder + "body_0")
    eclipse_body(flash_white).save(root, folder + "hurt_1")
    eclipse_body(flash_red, look="pained").save(root, folder + "hurt_2")
    for name, colour in FACES.items():
        eclipse_body(eye=colour).save(root, folder + name)
    eclipse_body(look="empty").save(root, folder + "face_laser")
    eye_pair(False).save(root, folder + "eyes")
    eye_pair(True).save(root, folder + "glowing_eyes")
    flare().save(root, folder + "flare")
    fighters.portrait(ECLIPSE).save(root, folder + "menu")

    for frame in range(fighters.FRAMES):
        svg = Svg(fighters.WIDTH, fighters.HEIGHT)
        fighters.draw_fighter(svg, SHADOW, frame / fighters.FRAMES)
        svg.save(root, "fighters/shadow/body_%d" % frame)
    for name, paint, look in (("hurt_1", flash_white, "open"), ("hurt_2", flash_red, "pained")):
        svg = Svg(fighters.WIDTH, fighters.HEIGHT, paint)
        fighters.draw_fighter(svg, SHADOW, 0.0, look)
        svg.save(root, "fighters/shadow/" + name)

    for name, outline in BOSS_PIECES.items():
        weapons.build_piece(root, name, outline)
    sky_beam().save(root, "effects/sky_beam")
    weapons.CARD_ONLY["eclipse_sword"] = BOSS_PIECES["eclipse_sword"][:2]
    weapons.card("eclipse_blade", [("eclipse_sword", 45, (0, 0))]).save(root, "weapons/eclipse_blade/card")
    eclipse_sky().save(root, "arenas/eclipse/eclipse")
    merge_burst().save(root, "effects/merge_burst")
