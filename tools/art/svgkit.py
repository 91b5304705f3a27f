"""Shared drawing kit for every sprite of the game.

All art goes through this module so it keeps one look: flat fills, one dark
ink colour for outlines, one outline width, at most two tones per surface.
Only SVG features that the game's rasteriser (nanosvg) understands are used:
basic shapes, paths, groups with transforms, fill/stroke/opacity attributes
and linear/radial gradients.
"""

import math
import os

import generated

# Scale of the world: 100 SVG pixels are one metre.
PX_PER_METRE = 100

# Outline style shared by all world sprites and UI pieces.
INK = "#1c1626"
OUTLINE = 5          # outer outline width of world sprites
DETAIL = 3           # inner creases and small details
UI_OUTLINE = 6       # outline of UI widgets (drawn at 1920x1080 layout size)

WHITE = "#ffffff"

# The common palette. Assets pick a few entries each.
PALETTE = {
    "night": "#2b2b3a",
    "coal": "#3b3b4c",
    "stone": "#8d8f9c",
    "ash": "#c9ccd6",
    "snow": "#f4f5f8",
    "skin": "#f2c9a0",
    "skin_dark": "#c98f62",
    "red": "#d93a3a",
    "crimson": "#a3202e",
    "orange": "#f08a24",
    "gold": "#f5c431",
    "yellow": "#ffe04a",
    "lime": "#8fd14f",
    "green": "#3fa35b",
    "jade": "#2e8c7a",
    "teal": "#2fb5b0",
    "sky": "#6ec6f0",
    "blue": "#3a73d9",
    "navy": "#23396e",
    "purple": "#7a4cc2",
    "violet": "#b07ae0",
    "pink": "#f07aa8",
    "brown": "#8a5a34",
    "wood": "#b9824c",
    "sand": "#e3c58a",
    "steel": "#c8d3de",
    "steel_dark": "#8594a6",
    "grass": "#5cb345",
    "grass_dark": "#3f8a35",
    "earth": "#8c5b3a",
    "earth_dark": "#6b4129",
}


# ---------------------------------------------------------------- colours

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexcol(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0 keeps a, 1 gives b)."""
    ra, rb = rgb(a), rgb(b)
    return hexcol(*[x + (y - x) * t for x, y in zip(ra, rb)])


def shade(colour, amount=0.25):
    """The darker of the two tones: towards the ink, not plain black."""
    return mix(colour, INK, amount)


def tint(colour, amount=0.35):
    return mix(colour, WHITE, amount)


# Colour filters used for hurt flashes. They take (colour, role) where role
# is "fill" or "ink" and give the colour to draw.
def flash_white(colour, role):
    return mix(colour, "#7a6f8a", 0.5) if role == "ink" else mix(colour, WHITE, 0.78)


def flash_red(colour, role):
    if role == "ink":
        return mix(colour, "#5a0f18", 0.5)
    return mix(mix(colour, "#ff4040", 0.55), WHITE, 0.1)


# ---------------------------------------------------------------- numbers

def num(v):
    text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


# ---------------------------------------------------------------- geometry

def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s "
            "A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z") % tuple(num(v) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y))


def star_points(cx, cy, spikes, r_out, r_in, rotation_deg=-90):
    points = []
    for i in range(spikes * 2):
        radius = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation_deg + i * 180.0 / spikes)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return points


def regular_polygon(cx, cy, sides, radius, rotation_deg=-90):
    return [(cx + radius * math.cos(math.radians(rotation_deg + i * 360.0 / sides)),
             cy + radius * math.sin(math.radians(rotation_deg + i * 360.0 / sides)))
            for i in range(sides)]


def point_on_circle(cx, cy, r, angle_deg):
    """Angle measured counter-clockwise from +x, with y growing downwards."""
    a = math.radians(angle_deg)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


def arc_band_path(cx, cy, r_out, r_in, start_deg, end_deg):
    """A ring segment between two radii (angles counter-clockwise, y down)."""
    large = 1 if abs(end_deg - start_deg) > 180 else 0
    p1 = point_on_circle(cx, cy, r_out, start_deg)
    p2 = point_on_circle(cx, cy, r_out, end_deg)
    p3 = point_on_circle(cx, cy, r_in, end_deg)
    p4 = point_on_circle(cx, cy, r_in, start_deg)
    return "M%s,%s A%s,%s 0 %d 0 %s,%s L%s,%s A%s,%s 0 %d 1 %s,%s Z" % (
        num(p1[0]), num(p1[1]), num(r_out), num(r_out), large, num(p2[0]), num(p2[1]),
        num(p3[0]), num(p3[1]), num(r_in), num(r_in), large, num(p4[0]), num(p4[1]))


def smooth_path(points, closed=False):
    """Catmull-Rom through the points, written as cubic Bezier segments."""
    if len(points) < 3:
        return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in points)
    pts_ = list(points)
    n = len(pts_)
    out = ["M%s,%s" % (num(pts_[0][0]), num(pts_[0][1]))]
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts_[(i - 1) % n] if (closed or i > 0) else pts_[0]
        p1 = pts_[i]
        p2 = pts_[(i + 1) % n]
        p3 = pts_[(i + 2) % n] if (closed or i + 2 < n) else pts_[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (*c1, *c2, *p2)))
    if closed:
        out.append("Z")
    return " ".join(out)


def ribbon(centre_line, width_start, width_end):
    """Closed outline of a tapered band along a poly-line (for tails, scarves)."""
    left, right = [], []
    n = len(centre_line)
    for i, (x, y) in enumerate(centre_line):
        a = centre_line[max(i - 1, 0)]
        b = centre_line[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        w = (width_start + (width_end - width_start) * i / max(n - 1, 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


# ---------------------------------------------------------------- the canvas

# The raster scale of soft pictures: a sky of gradients and blurred clouds at half size.
SOFT = 0.5
# Far hills are hazy but outlined: below this their ridge line turns to steps.
HAZY = 0.7


class Svg:
    """An SVG document built shape by shape.

    `paint` maps every colour before it is written, so one drawing routine
    can produce its normal look and its hurt-flash looks.
    """

    def __init__(self, width, height, paint=None, raster_scale=None):
        self.width = width
        self.height = height
        self.paint = paint
        # A soft picture (gradients, blurred shapes) looks the same rasterised smaller and
        # scaled up; the game rasterises it at this share of the size it is drawn.
        self.raster_scale = raster_scale
        self.defs = []
        self.body = []
        self._ids = 0

    # colours -------------------------------------------------------------
    def _fill(self, colour):
        if colour is None or colour == "none" or colour.startswith("url("):
            return colour or "none"
        return self.paint(colour, "fill") if self.paint else colour

    def _ink(self, colour):
        if colour is None or colour == "none":
            return "none"
        return self.paint(colour, "ink") if self.paint else colour

    def _style(self, fill, stroke, width, opacity, extra):
        attrs = ['fill="%s"' % self._fill(fill)]
        if stroke and stroke != "none" and width:
            attrs.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                         'stroke-linecap="round"' % (self._ink(stroke), num(width)))
        if opacity is not None and opacity < 1:
            attrs.append('opacity="%s"' % num(opacity))
        if extra:
            attrs.append(extra)
        return " ".join(attrs)

    # gradients ------------------------------------------------------------
    def _gradient_id(self):
        self._ids += 1
        return "g%d" % self._ids

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            alpha = stop[2] if len(stop) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
                num(offset), self._fill(colour), num(alpha)))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2):
        """Gradient in the user space of the shape that uses it."""
        gid = self._gradient_id()
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = self._gradient_id()
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
            'fx="%s" fy="%s">%s</radialGradient>' % (
                gid, num(cx), num(cy), num(r), num(cx), num(cy), self._stops(stops)))
        return "url(#%s)" % gid

    # groups ---------------------------------------------------------------
    def open_group(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append('transform="%s"' % transform)
        if opacity is not None:
            attrs.append('opacity="%s"' % num(opacity))
        self.body.append("<g %s>" % " ".join(attrs) if attrs else "<g>")

    def close_group(self):
        self.body.append("</g>")

    # shapes ---------------------------------------------------------------
    def rect(self, x, y, w, h, fill, rx=0, stroke=INK, width=OUTLINE, opacity=None):
        corner = ' rx="%s" ry="%s"' % (num(rx), num(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            num(x), num(y), num(w), num(h), corner, self._style(fill, stroke, width, opacity, None)))

    def circle(self, cx, cy, r, fill, stroke=INK, width=OUTLINE, opacity=None):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            num(cx), num(cy), num(r), self._style(fill, stroke, width, opacity, None)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, width=OUTLINE, opacity=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._style(fill, stroke, width, opacity, None)))

    def polygon(self, points, fill, stroke=INK, width=OUTLINE, opacity=None):
        self.body.append('<polygon points="%s" %s/>' % (
            pts(points), self._style(fill, stroke, width, opacity, None)))

    def polyline(self, points, stroke=INK, width=DETAIL, opacity=None):
        self.body.append('<polyline points="%s" %s/>' % (
            pts(points), self._style("none", stroke, width, opacity, None)))

    def line(self, x1, y1, x2, y2, stroke=INK, width=DETAIL, opacity=None):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
            num(x1), num(y1), num(x2), num(y2), self._style("none", stroke, width, opacity, None)))

    def path(self, d, fill, stroke=INK, width=OUTLINE, opacity=None):
        self.body.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, width, opacity, None)))

    def stroke_path(self, d, stroke, width, opacity=None):
        """An open path drawn as a line only."""
        self.path(d, "none", stroke, width, opacity)

    def inked_stroke(self, d, colour, width, outline=OUTLINE):
        """A thick line with the ink outline around it (limbs, ropes, handles)."""
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"/>' % (
                             d, self._ink(INK), num(width + outline * 2)))
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"/>' % (
                             d, self._fill(colour), num(width)))

    def hazy(self):
        """Marks a far layer, hazy but outlined, to be rasterised at HAZY of its size drawn."""
        self.raster_scale = HAZY
        return self

    # output ---------------------------------------------------------------
    def text(self):
        scale = ' data-raster-scale="%s"' % num(self.raster_scale) if self.raster_scale else ""
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d"%s>' % (self.width, self.height, self.width, self.height, scale))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"

    def save(self, root, name):
        path = os.path.join(root, name + ".svg")
        generated.write(path, self.text())
        return path


def render(root, name, size, draw, *args, paint=None, raster_scale=None):
    """Draws one picture with `draw(svg, *args)` and saves it as NAME.svg."""
    svg = Svg(size[0], size[1], paint, raster_scale)
    draw(svg, *args)
    return svg.save(root, name)
