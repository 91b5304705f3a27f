"""Ground strips, walls, crates and skies: shared by the test arena and the hills."""

import random

from svgkit import INK, OUTLINE, DETAIL, PALETTE, mix, shade, tint, smooth_path, rounded_rect_path


def grass_edge(width, top, depth, rng, blade=26):
    """Points of a grass edge with little tufts, left to right."""
    points = [(0, top + depth)]
    x = 0.0
    while x < width:
        step = blade * rng.uniform(0.7, 1.3)
        points.append((x + step * 0.5, top + rng.uniform(0, depth * 0.35)))
        points.append((min(x + step, width), top + depth * rng.uniform(0.55, 0.8)))
        x += step
    points.append((width, top + depth))
    return points


def earth_strip(svg, x, y, width, height, seed, grass_depth=34, earth=PALETTE["earth"],
                earth_dark=PALETTE["earth_dark"], crown=(PALETTE["grass"], PALETTE["grass_dark"])):
    """Earth with a grass crown; the top edge of the grass is the ground line y. Other soils
    and crowns (snow, ash) come from the colour arguments."""
    rng = random.Random(seed)
    svg.rect(x, y + grass_depth * 0.5, width, height - grass_depth * 0.5, earth, stroke=None)
    # darker lower half, soft two-tone
    svg.rect(x, y + height * 0.55, width, height * 0.45, earth_dark, stroke=None)
    # pebbles
    for _ in range(int(width / 60)):
        px = x + rng.uniform(10, width - 10)
        py = y + rng.uniform(grass_depth + 8, height - 8)
        r = rng.uniform(4, 9)
        colour = mix(earth, PALETTE["stone"], 0.45) if py < y + height * 0.55 else mix(earth_dark, PALETTE["stone"], 0.35)
        svg.ellipse(px, py, r * 1.4, r, colour, stroke=shade(earth_dark, 0.3), width=DETAIL)
    # grass crown: light band over a darker band
    edge = [(px + x, py) for px, py in grass_edge(width, y, grass_depth, rng)]
    svg.polygon([(x, y + grass_depth + 10)] + edge[1:-1] + [(x + width, y + grass_depth + 10)],
                crown[1], stroke=None)
    light = [(px, py - 2) for px, py in edge]
    svg.polygon([(x, y + grass_depth * 0.7)] + light[1:-1] + [(x + width, y + grass_depth * 0.7)],
                crown[0], stroke=None)
    svg.polyline(light[1:-1], stroke=INK, width=OUTLINE)
    svg.line(x, y + height - OUTLINE / 2, x + width, y + height - OUTLINE / 2, INK, OUTLINE)


def stone_wall(svg, x, y, width, height, seed, base="#9a9aa8"):
    """A wall of staggered stone blocks."""
    rng = random.Random(seed)
    svg.rect(x, y, width, height, shade(base, 0.45), stroke=None)
    row_h = 70
    row = 0
    yy = y + 3
    while yy < y + height - 3:
        h = min(row_h, y + height - 3 - yy)
        xx = x + 3 - (width * 0.35 if row % 2 else 0)
        while xx < x + width - 3:
            w = width * rng.uniform(0.55, 0.8)
            left, right = max(xx, x + 3), min(xx + w, x + width - 3)
            if right - left > 10:
                stone = mix(base, rng.choice(["#b8b8c4", "#8a8a99", "#a7a0a0"]), rng.uniform(0, 0.6))
                svg.rect(left + 2, yy + 2, right - left - 4, h - 4, stone, rx=8, stroke=INK, width=DETAIL)
                svg.rect(left + 7, yy + 6, (right - left) * 0.5, 6, tint(stone, 0.35), rx=3, stroke=None)
            xx += w
        yy += row_h
        row += 1
    svg.rect(x + OUTLINE / 2, y + OUTLINE / 2, width - OUTLINE, height - OUTLINE, "none", stroke=INK,
             width=OUTLINE)


def bamboo_wall(svg, x, y, width, height, seed):
    """Vertical bamboo poles tied together."""
    rng = random.Random(seed)
    poles = 3
    pole_w = width / poles
    svg.rect(x, y, width, height, shade(PALETTE["jade"], 0.5), stroke=None)
    for i in range(poles):
        px = x + i * pole_w
        base = mix("#8fbf4a", "#a8c65a", rng.uniform(0, 1))
        svg.rect(px + 3, y + 2, pole_w - 6, height - 4, base, rx=pole_w * 0.3, stroke=INK, width=OUTLINE)
        svg.rect(px + pole_w * 0.58, y + 10, pole_w * 0.18, height - 20, shade(base, 0.2), rx=5, stroke=None)
        seg = rng.uniform(180, 240)
        yy = y + rng.uniform(60, seg)
        while yy < y + height - 20:
            svg.rect(px + 2, yy - 5, pole_w - 4, 10, shade(base, 0.25), rx=5, stroke=INK, width=DETAIL)
            yy += seg
    for yy in (y + height * 0.22, y + height * 0.62):
        svg.rect(x + 2, yy, width - 4, 22, PALETTE["brown"], rx=8, stroke=INK, width=DETAIL)
        svg.line(x + 10, yy + 11, x + width - 10, yy + 11, shade(PALETTE["brown"], 0.3), DETAIL)


def crate(svg, x, y, size, wood=None):
    """A wooden crate with a cross brace."""
    wood = wood or PALETTE["wood"]
    dark = shade(wood, 0.3)
    s = size
    svg.rect(x + 3, y + 3, s - 6, s - 6, wood, rx=6, stroke=INK, width=OUTLINE)
    frame = s * 0.14
    inner = (x + frame, y + frame, s - frame * 2, s - frame * 2)
    svg.rect(*inner, dark, rx=2, stroke=INK, width=DETAIL)
    for i in range(3):
        yy = inner[1] + inner[3] * i / 3
        svg.rect(inner[0], yy, inner[2], inner[3] / 3, mix(wood, dark, 0.35 * (i % 2)), stroke=INK,
                 width=DETAIL * 0.6)
    svg.polygon([(inner[0], inner[1] + 6), (inner[0] + 6, inner[1]),
                 (inner[0] + inner[2], inner[1] + inner[3] - 6),
                 (inner[0] + inner[2] - 6, inner[1] + inner[3])], tint(wood, 0.15), stroke=INK, width=DETAIL)
    for cx, cy in ((x + frame / 2 + 2, y + frame / 2 + 2), (x + s - frame / 2 - 2, y + frame / 2 + 2),
                   (x + frame / 2 + 2, y + s - frame / 2 - 2), (x + s - frame / 2 - 2, y + s - frame / 2 - 2)):
        svg.circle(cx, cy, s * 0.03, PALETTE["steel_dark"], stroke=INK, width=DETAIL * 0.7)


def sky(svg, width, height, top, bottom, sun=None, clouds=0, seed=1):
    """A vertical gradient sky, optional sun with a halo, and flat clouds."""
    svg.rect(0, 0, width, height, svg.linear([(0, top), (1, bottom)], 0, 0, 0, height), stroke=None)
    if sun:
        sx, sy, r = sun
        halo = svg.radial([(0, "#fff6c8", 0.9), (0.35, "#ffe9a0", 0.45), (1, "#ffe9a0", 0)], sx, sy, r * 4)
        svg.circle(sx, sy, r * 4, halo, stroke=None)
        svg.circle(sx, sy, r, "#fff3b0", stroke=None)
        svg.circle(sx, sy, r * 0.82, "#fffbe6", stroke=None)
    rng = random.Random(seed)
    for i in range(clouds):
        cx = width * (i + rng.uniform(0.2, 0.8)) / clouds
        cy = height * rng.uniform(0.12, 0.42)
        cloud(svg, cx, cy, width * rng.uniform(0.06, 0.1), rng)


def cloud(svg, cx, cy, size, rng):
    colour = "#ffffff"
    under = "#dfe9f5"
    puffs = [(cx + size * dx, cy + size * dy, size * r) for dx, dy, r in
             ((-0.55, 0.05, 0.32), (-0.15, -0.18, 0.42), (0.3, -0.08, 0.36), (0.65, 0.1, 0.26))]
    svg.rect(cx - size * 0.85, cy, size * 1.75, size * 0.34, under, rx=size * 0.17, stroke=None, opacity=0.9)
    for x, y, r in puffs:
        svg.circle(x, y + r * 0.15, r, under, stroke=None, opacity=0.9)
    for x, y, r in puffs:
        svg.circle(x, y, r * 0.92, colour, stroke=None, opacity=0.95)


def hill_layer(svg, width, height, line_y, amplitude, colour, seed, bumps=7, trees=0, tree_colour=None,
               outline=OUTLINE):
    """A wide band of rolling hills: transparent above the hill line."""
    rng = random.Random(seed)
    count = bumps * 2
    base = []
    for i in range(count):
        x = width * (i + (rng.uniform(-0.2, 0.2) if i else 0)) / count
        lift = rng.uniform(0.45, 1.0) if i % 2 else rng.uniform(0.08, 0.4)
        base.append((x, line_y - amplitude * lift))
    # The crest repeats with the width: the points beyond each end copy the other end's, so
    # copies laid side by side meet without a step or a kink.
    points = [(base[-1][0] - width, base[-1][1])] + base + [(width, base[0][1]), (width + base[1][0], base[1][1])]
    crest = smooth_path(points)
    d = crest + " L%g,%d L%g,%d Z" % (points[-1][0], height + 10, points[0][0], height + 10)
    svg.path(d, colour, stroke=None)
    # soft lower tone
    svg.rect(-10, line_y + (height - line_y) * 0.35, width + 20, height, shade(colour, 0.12), stroke=None,
             opacity=0.6)
    svg.stroke_path(crest, INK, outline)
    if trees:
        for _ in range(trees):
            tx = rng.uniform(40, width - 40)
            ty = crest_height(points, tx)
            pine(svg, tx, ty + rng.uniform(30, amplitude * 0.5), rng.uniform(60, 110),
                 tree_colour or shade(colour, 0.25), outline)


def crest_height(points, x):
    """Height of the hill line at x, read between the crest points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / ((x1 - x0) or 1)
    return points[-1][1]


def pine(svg, x, ground_y, size, colour, outline=OUTLINE):
    svg.rect(x - size * 0.07, ground_y - size * 0.3, size * 0.14, size * 0.32, PALETTE["earth_dark"],
             stroke=INK, width=outline * 0.7)
    for i, (w, top) in enumerate(((0.5, 1.0), (0.42, 1.28), (0.32, 1.52))):
        svg.polygon([(x - size * w, ground_y - size * (top - 0.72)), (x, ground_y - size * top - size * 0.25),
                     (x + size * w, ground_y - size * (top - 0.72))], mix(colour, "#ffffff", 0.06 * i),
                    stroke=INK, width=outline * 0.8)


def capsule_prop(svg, x, y, w, h, colour):
    d = rounded_rect_path(x + 3, y + 3, w - 6, h - 6, (w - 6) / 2)
    svg.path(d, colour, stroke=None)
    svg.path("M%g,%g A%g,%g 0 0 0 %g,%g V%g A%g,%g 0 0 0 %g,%g C%g,%g %g,%g %g,%g Z" % (
        x + w / 2, y + 3, (w - 6) / 2, (w - 6) / 2, x + 3, y + w / 2, y + h - w / 2, (w - 6) / 2, (w - 6) / 2,
        x + w / 2, y + h - 3, x + w * 0.25, y + h - 20, x + w * 0.22, y + 20, x + w / 2, y + 3),
        shade(colour, 0.25), stroke=None)
    svg.path(d, "none", stroke=INK, width=OUTLINE)
