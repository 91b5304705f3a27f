"""Touch-button looks the fight HUD needs beyond the shared UI set: the "jump" look a movement
button shows while its partner is held (both held make the fighter jump).

Drawn like the left and right arrow buttons of ui.py so the pair stays one family.
"""

from svgkit import INK, UI_OUTLINE, Svg

CENTRE = 110


def up_arrow_button():
    """The right arrow of ui.arrow_button turned to point up."""
    svg = Svg(220, 220)
    svg.circle(CENTRE, CENTRE, 100, "#1c1626", stroke="#ffffff", width=UI_OUTLINE, opacity=0.45)
    svg.circle(CENTRE, CENTRE, 100, "none", stroke="#ffffff", width=UI_OUTLINE, opacity=0.8)
    right = [(-40, -40), (10, -40), (58, 0), (10, 40), (-40, 40), (4, 0)]
    points = [(CENTRE + dy, CENTRE - dx) for dx, dy in right]
    svg.polygon(points, "#ffffff", stroke=INK, width=UI_OUTLINE, opacity=0.9)
    return svg


def build(root):
    up_arrow_button().save(root, "ui/arrow_up")

