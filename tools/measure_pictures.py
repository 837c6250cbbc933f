"""The 17 measure pictures: flat sections through the ground of a town.

Every picture shares one frame: sky above, the ground surface at GROUND_Y,
soil below it, the light from the upper left, the same outline ink. Water is
always the same blue and moves along the same arrows.
"""

import random

from picture_kit import (Canvas, Shape, arc_points, bezier, box, circle, ellipse, frame,
                         line, moved, path, poly, rotated)

GROUND_Y = 66

INK = (44, 54, 70)
OUTLINE = 0.9
FRAME = (88, 100, 118)

SKY_TOP = (150, 200, 240)
SKY_LOW = (226, 241, 251)
GRASS = (88, 178, 74)
GRASS_DARK = (44, 136, 60)
GRASS_LIGHT = (150, 210, 100)
LEAF = (60, 160, 74)
LEAF_DARK = (30, 118, 58)
LEAF_LIGHT = (124, 200, 96)
SOIL_TOP = (176, 132, 88)
SOIL_LOW = (150, 108, 70)
PEBBLE = (128, 92, 60)
PEBBLE_LIGHT = (200, 162, 120)
WATER = (52, 136, 220)
WATER_DARK = (28, 98, 184)
WATER_LIGHT = (150, 206, 246)
ARROW = (22, 92, 196)
CONCRETE = (196, 200, 206)
CONCRETE_DARK = (140, 148, 160)
ASPHALT = (92, 98, 110)
ASPHALT_DARK = (70, 76, 88)
GRAVEL = (214, 204, 182)
GRAVEL_DOT = (150, 138, 118)
WALL = (244, 238, 226)
WALL_DARK = (208, 198, 182)
ROOF = (206, 74, 56)
ROOF_DARK = (160, 48, 38)
GLASS = (126, 180, 226)
GLASS_DARK = (84, 136, 190)
BARK = (128, 88, 58)
BARK_DARK = (92, 62, 42)
YELLOW = (246, 192, 32)
PURPLE = (146, 92, 206)
PINK = (236, 96, 140)
WHITE = (255, 255, 255)
PIPE = (236, 150, 40)
PIPE_DARK = (190, 106, 24)
CRATE = (70, 140, 210)
CRATE_DARK = (40, 100, 170)
REED = (120, 150, 60)
CATTAIL = (122, 76, 46)


# ---------------------------------------------------------------- scenery

def flat(y=GROUND_Y):
    return [(-5, y), (105, y)]


def darker(c, k=0.78):
    return tuple(int(round(v * k)) for v in c)


def scene(profile=None, seed=0):
    """Sky and soil with the given ground surface (points from left to right);
    returns the canvas and the mask of the soil."""
    profile = profile or flat()
    cv = Canvas(SKY_LOW)
    cv.vertical_gradient(box((0, 0, 100, 100)), SKY_TOP, SKY_LOW, 0, GROUND_Y)
    soil = poly(profile + [(105, 105), (-5, 105)])
    cv.vertical_gradient(soil, SOIL_TOP, SOIL_LOW, GROUND_Y, 100)
    rng = random.Random(seed)
    soil_mask = cv.mask(soil)
    for _ in range(36):
        x, y = rng.uniform(0, 100), rng.uniform(GROUND_Y, 100)
        r = rng.uniform(0.5, 1.0)
        cv.fill(ellipse((x - r * 1.3, y - r, x + r * 1.3, y + r)),
                PEBBLE if rng.random() < 0.6 else PEBBLE_LIGHT, soil_mask)
    return cv, soil_mask


def air_above(profile):
    """The region above a ground profile."""
    return poly([(-5, -5), (105, -5)] + list(reversed(profile)))


def turf(cv, profile, width=3.0, colour=GRASS):
    """The grass skin on a ground surface."""
    cv.fill(line(moved(profile, 0, width / 2.0), width), colour)
    cv.fill(line(moved(profile, 0, 0.3), 0.8), GRASS_LIGHT)


def paving(cv, x0, x1, colour=CONCRETE, dark=CONCRETE_DARK, y=GROUND_Y, depth=3.0):
    cv.fill(box((x0, y, x1, y + depth)), colour)
    cv.fill(box((x0, y + depth - 0.8, x1, y + depth)), dark)


def tufts(cv, xs, y, colour=GRASS_DARK, h=3.0):
    for x in xs:
        for dx, lean in ((-1.0, -1.2), (0.0, 0.0), (1.0, 1.2)):
            cv.fill(line([(x + dx * 0.6, y), (x + dx * 0.6 + lean, y - h)], 0.9), colour)


def crown(cx, cy, r):
    """A round tree crown of three overlapping circles and its silhouette."""
    left_c, left_r = (cx - r * 0.55, cy + r * 0.3), r * 0.7
    right_c, right_r = (cx + r * 0.55, cy + r * 0.25), r * 0.75
    shape = circle((cx, cy), r) + circle(left_c, left_r) + circle(right_c, right_r)
    rim = path(arc_points(left_c, left_r, 90, 215, 10), arc_points((cx, cy), r, 205, 335, 16),
               arc_points(right_c, right_r, 320, 450, 10))
    return shape, poly(rim)


def tree(cv, x, base, r, trunk_h, colour=LEAF):
    """A round deciduous tree standing on base."""
    cy = base - trunk_h - r * 0.7
    w = max(1.4, r * 0.16)
    cv.solid(poly([(x - w, base), (x - w * 0.7, cy), (x + w * 0.7, cy), (x + w, base)]),
             BARK, BARK_DARK, INK, OUTLINE, depth=0.8)
    shape, rim = crown(x, cy, r)
    cv.solid(shape, colour, LEAF_DARK, depth=r * 0.28, light=LEAF_LIGHT)
    cv.outline(rim, INK, OUTLINE)


def shrub(cv, x, base, r, colour=LEAF):
    s = (ellipse((x - r, base - r * 1.3, x + r, base + r * 0.1))
         + ellipse((x - r * 1.35, base - r * 0.85, x + r * 0.1, base + r * 0.1))
         + ellipse((x - r * 0.1, base - r * 0.9, x + r * 1.35, base + r * 0.1)))
    cv.solid(s, colour, LEAF_DARK, depth=r * 0.3, light=LEAF_LIGHT)
    cv.outline(poly(path(arc_points((x - r * 0.62, base - r * 0.38), r * 0.73, 90, 250, 8),
                         arc_points((x, base - r * 0.6), r, 215, 325, 8),
                         arc_points((x + r * 0.62, base - r * 0.4), r * 0.73, 290, 450, 8))),
               INK, OUTLINE)


def leaf(c, r, angle):
    """A pointed leaf centred on c, pointing up and turned by angle."""
    x, y = c
    pts = path(bezier((x, y + r), (x - r * 0.9, y + r * 0.4), (x - r * 0.6, y - r * 0.5),
                      (x, y - r), 6),
               bezier((x, y - r), (x + r * 0.6, y - r * 0.5), (x + r * 0.9, y + r * 0.4),
                      (x, y + r), 6))
    return poly(rotated(pts, c, angle))


def cloud(cv, cx, cy, w):
    """A rain cloud with slanting rain under it, down to y = GROUND_Y - 4."""
    h = w * 0.42
    x = cx - w / 2.0
    for i in range(5):
        rx = x + 4 + i * (w - 8) / 4.0
        top = cy + h * 0.55
        cv.fill(line([(rx, top), (rx - 2.2, top + 7)], 1.5), ARROW)
        cv.fill(line([(rx - 3.4, top + 10), (rx - 5.6, top + 17)], 1.5), ARROW)
    body = (ellipse((x, cy - h * 0.05, x + w * 0.5, cy + h * 0.6))
            + ellipse((x + w * 0.22, cy - h * 0.55, x + w * 0.7, cy + h * 0.5))
            + ellipse((x + w * 0.5, cy - h * 0.25, x + w, cy + h * 0.6))
            + box((x + w * 0.2, cy + h * 0.1, x + w * 0.8, cy + h * 0.6)))
    cv.solid(body, WHITE, (196, 208, 222), depth=1.6)
    cv.outline(poly(path(arc_points((x + w * 0.25, cy + h * 0.275), w * 0.25, 90, 250, 10,
                                    h * 0.325),
                         arc_points((x + w * 0.46, cy), w * 0.24, 200, 330, 12, h * 0.525),
                         arc_points((x + w * 0.75, cy + h * 0.175), w * 0.25, 270, 450, 10,
                                    h * 0.425))), INK, OUTLINE)


def arrow(cv, a, b, colour=ARROW, width=2.0, head=3.6):
    """A water arrow from a to b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / n, dy / n
    neck = (b[0] - ux * head, b[1] - uy * head)
    cv.fill(line([a, neck], width), colour)
    hw = head * 0.62
    cv.fill(poly([b, (neck[0] - uy * hw, neck[1] + ux * hw),
                   (neck[0] + uy * hw, neck[1] - ux * hw)]), colour)


def curved_arrow(cv, pts, colour=ARROW, width=2.0, head=3.6):
    cv.fill(line(pts[:-1], width), colour)
    arrow(cv, pts[-2], pts[-1], colour, width, head)


def soak_arrows(cv, xs, y0, y1, width=2.0, head=3.4):
    """Water soaking away downwards."""
    for x in xs:
        arrow(cv, (x, y0), (x, y1), width=width, head=head)


def level_mark(cv, x, y, colour=ARROW):
    """The surveyor's water level sign: a triangle standing on the level."""
    cv.fill(poly([(x - 3.2, y - 5.0), (x + 3.2, y - 5.0), (x, y - 0.6)]), colour)


def dashed(cv, x0, x1, y, colour=ARROW, dash=3.5, gap=2.0, width=1.3):
    x = x0
    while x < x1:
        cv.fill(line([(x, y), (min(x + dash, x1), y)], width), colour)
        x += dash + gap


def drop(cv, x, y, r=1.6, colour=ARROW):
    cv.fill(poly(path([(x, y - r * 1.7)],
                      bezier((x, y - r * 1.7), (x + r, y - 0.3 * r), (x + r, y + r),
                             (x, y + r), 6),
                      bezier((x, y + r), (x - r, y + r), (x - r, y - 0.3 * r),
                             (x, y - r * 1.7), 6))), colour)


def water_body(cv, shape, level, clip=None):
    """Water in shape below `level`, with a light surface line."""
    below = cv.mask(box((-5, level, 105, 105)), cv.mask(shape, clip))
    cv.vertical_gradient(box((-5, level, 105, 105)), WATER, WATER_DARK, level, level + 24, below)
    cv.fill(box((-5, level, 105, level + 1.0)), WATER_LIGHT, below)


def house(cv, x0, x1, eaves, base=GROUND_Y, roof=ROOF, roof_dark=ROOF_DARK):
    """A small gabled house with one window."""
    cv.solid(box((x0, eaves, x1, base)), WALL, WALL_DARK, INK, OUTLINE, depth=1.2)
    ridge = eaves - (x1 - x0) * 0.42
    cv.solid(poly([(x0 - 3, eaves + 0.5), ((x0 + x1) / 2.0, ridge), (x1 + 3, eaves + 0.5)]),
             roof, roof_dark, INK, OUTLINE, depth=1.2)
    w = min(10.0, (x1 - x0) * 0.34)
    cx = (x0 + x1) / 2.0
    top = eaves + (base - eaves) * 0.22
    cv.solid(box((cx - w / 2, top, cx + w / 2, top + w)), GLASS, GLASS_DARK, INK,
             OUTLINE * 0.8, depth=1.0)
    cv.fill(line([(cx, top), (cx, top + w)], 0.7), INK)
    cv.fill(line([(cx - w / 2, top + w / 2), (cx + w / 2, top + w / 2)], 0.7), INK)


def tube(cv, pts, width=2.6, colour=CONCRETE):
    """A thin pipe (downpipe, feed pipe) along pts."""
    cv.fill(line(pts, width + 1.2), INK)
    cv.fill(line(pts, width - 0.2), colour)


def downpipe(cv, x, top, pts):
    """A gutter at the eaves of a wall ending at x and a pipe from it along pts."""
    cv.solid(box((x - 2.0, top - 1.4, x + 3.4, top + 1.8), 0.8), CONCRETE, CONCRETE_DARK,
             INK, OUTLINE * 0.8, depth=0.6)
    tube(cv, [(x + 1.7, top)] + pts)


def pipe(cv, x0, x1, y, d=4.0, colour=CONCRETE, dark=CONCRETE_DARK):
    """A horizontal pipe seen from the side."""
    cv.solid(box((x0, y - d / 2, x1, y + d / 2)), colour, dark, INK, OUTLINE * 0.8, depth=1.0)


def grate(cv, x, w=9.0, y=GROUND_Y):
    """A street gully: a grate in the surface over a short shaft."""
    cv.fill(box((x - w / 2, y - 0.4, x + w / 2, y + 1.6)), INK)
    for i in range(4):
        gx = x - w / 2 + 1.4 + i * (w - 2.8) / 3.0
        cv.fill(box((gx - 0.4, y - 0.1, gx + 0.4, y + 1.2)), CONCRETE_DARK)


def gravel(cv, shape, seed, clip=None):
    """A bed of stones."""
    m = cv.mask(shape, clip)
    cv.paint(m, GRAVEL)
    rng = random.Random(seed)
    for _ in range(240):
        x, y = rng.uniform(0, 100), rng.uniform(GROUND_Y, 100)
        r = rng.uniform(0.7, 1.4)
        cv.fill(ellipse((x - r * 1.2, y - r, x + r * 1.2, y + r)),
                GRAVEL_DOT if rng.random() < 0.5 else (184, 172, 150), m)
    return m


def hollow(top_left, bottom_left, bottom_right, top_right, floor_y):
    """A ground profile with a trapezoid hollow between the given x."""
    return [(-5, GROUND_Y), (top_left, GROUND_Y), (bottom_left, floor_y),
            (bottom_right, floor_y), (top_right, GROUND_Y), (105, GROUND_Y)]


# The ground seen in perspective behind the section: front edge on the
# ground line, far edge at FAR_Y, lines running to a point above the middle.
VANISH = (50.0, 20.0)
FAR_Y = 46.0


def receding(x, t, y=GROUND_Y):
    """The point t of the way (0 front, 1 far edge) back from (x, y)."""
    k = t * (y - FAR_Y) / (y - VANISH[1])
    return (x + (VANISH[0] - x) * k, y + (VANISH[1] - y) * k)


def distance(cv):
    """Far trees closing the ground seen in perspective."""
    bumps = []
    for i in range(9):
        x = -4 + i * 13.5
        bumps.append(ellipse((x - 8, FAR_Y - 7 - (i % 3) * 1.5, x + 8, FAR_Y + 3)))
    cv.fill(Shape(*[p for b in bumps for p in b.prims]), (150, 196, 150))


def strip(x0, x1, t0=0.0, t1=1.0):
    """A band of ground between front x0 and x1 from depth t0 to t1."""
    return poly([receding(x0, t0), receding(x1, t0), receding(x1, t1), receding(x0, t1)])


def car(cv, x, base, colour=ROOF, dark=ROOF_DARK, scale=1.0):
    """A small car seen from the side, facing right, its left end at x."""
    def p(px, py):
        return (x + px * scale, base + py * scale)
    body = poly(path([p(0, -1.5), p(0, -8)], bezier(p(0, -8), p(2, -10), p(6, -10.5),
                                                    p(10, -10.5)),
                     bezier(p(10, -10.5), p(13, -16), p(16, -16.5), p(24, -16.5)),
                     bezier(p(24, -16.5), p(29, -16.5), p(32, -14), p(34, -10.5)),
                     [p(40, -9), p(41, -1.5)]))
    cv.solid(body, colour, dark, INK, OUTLINE, depth=1.2)
    cv.fill(poly([p(13, -10.5), p(15.5, -14.5), p(22, -14.5), p(22, -10.5)]), GLASS)
    cv.fill(poly([p(24, -10.5), p(24, -14.5), p(28, -14.5), p(31.5, -10.5)]), GLASS)
    for wx in (8, 33):
        cv.solid(circle(p(wx, -2), 4 * scale), (50, 54, 62), (30, 34, 40), depth=0.8)
        cv.fill(circle(p(wx, -2), 1.6 * scale), CONCRETE)


def finish(cv):
    return frame(cv.result(), FRAME)


# ---------------------------------------------------------------- the measures

def dry_basin():
    prof = hollow(4, 24, 70, 88, 90)
    cv, soil = scene(prof, 1)
    turf(cv, prof, 3.4)
    tufts(cv, (36, 47, 58), 90, h=3.5)
    # inflow pipe in the left bank, outflow throttle low in the right one
    pipe(cv, -2, 15.5, 78, 6)
    cv.fill(ellipse((14, 75, 17.5, 81)), INK)
    cv.fill(line(bezier((17, 80), (20, 80), (21.5, 83), (22, 87), 6), 1.6), WATER)
    pipe(cv, 76, 104, 87, 4.5)
    arrow(cv, (82, 94), (97, 94), width=1.8, head=3.2)
    # the water stands here only during a storm
    dashed(cv, 13, 80, 76)
    level_mark(cv, 47, 76)
    tree(cv, 10, GROUND_Y, 9, 7)
    shrub(cv, 93, GROUND_Y, 5)
    cloud(cv, 62, 12, 24)
    return finish(cv)


def retention_pond():
    prof = hollow(4, 22, 72, 88, 92)
    cv, soil = scene(prof, 2)
    cv.fill(line(moved(prof, 0, 3.5), 3.0), (120, 96, 80))          # clay seal
    turf(cv, prof, 3.4)
    water_body(cv, air_above(prof), 79)
    cv.fill(line([(26, 84), (50, 84)], 0.9), WATER_LIGHT)
    cv.fill(line([(56, 87), (72, 87)], 0.9), WATER_LIGHT)
    # storage for the storm above the permanent level
    dashed(cv, 10, 82, 72)
    level_mark(cv, 56, 72)
    pipe(cv, 80, 104, 79, 4.5)
    tree(cv, 10, GROUND_Y, 9, 7)
    shrub(cv, 93, GROUND_Y, 5)
    cloud(cv, 62, 12, 24)
    return finish(cv)


def underground_tank():
    cv, soil = scene(seed=3)
    paving(cv, -5, 105, ASPHALT, ASPHALT_DARK, depth=3.5)
    for x in (30, 52):
        cv.fill(box((x, GROUND_Y - 0.2, x + 10, GROUND_Y + 0.8)), WHITE)
    # the tank: thick concrete walls, half full, a shaft up to a cover
    cv.solid(box((16, 73, 92, 97)), CONCRETE, CONCRETE_DARK, INK, OUTLINE, depth=1.4)
    inner = box((20, 76, 88, 94))
    cv.fill(inner, (64, 72, 88))
    water_body(cv, inner, 84)
    cv.solid(box((68, GROUND_Y - 0.5, 80, 76)), CONCRETE, CONCRETE_DARK, INK, OUTLINE,
             depth=1.0)
    cv.fill(box((71, GROUND_Y + 1, 77, 76.5)), (64, 72, 88))
    for y in (70, 73):
        cv.fill(line([(71.8, y), (76.2, y)], 0.7), CONCRETE)
    cv.solid(box((66.5, GROUND_Y - 1.8, 81.5, GROUND_Y + 0.2), 0.5), (70, 76, 88),
             (50, 56, 68), INK, OUTLINE * 0.8, depth=0.6)
    # a street gully feeds it
    grate(cv, 8)
    tube(cv, [(8, GROUND_Y + 2), (8, 79), (20, 79)], 3.0)
    # throttled outflow
    pipe(cv, 88, 104, 91, 3.5)
    car(cv, 22, GROUND_Y - 0.5, GLASS_DARK, (50, 98, 150))
    cloud(cv, 78, 12, 24)
    return finish(cv)


def rain_garden():
    prof = [(-5, GROUND_Y), (40, GROUND_Y), (48, 75), (84, 75), (92, GROUND_Y), (105, GROUND_Y)]
    cv, soil = scene(prof, 4)
    # the planted hollow sits on layers of sand and gravel
    cv.fill(poly([(40, GROUND_Y), (48, 75), (84, 75), (92, GROUND_Y), (92, 86), (40, 86)]),
            (226, 200, 144), soil)
    cv.fill(box((40, 82, 92, 88)), GRAVEL, soil)
    turf(cv, prof, 3.0)
    cv.fill(poly([(54, 73.2), (78, 73.2), (76, 75), (56, 75)]), WATER)
    house(cv, 6, 30, 40)
    downpipe(cv, 30, 40, [(31.7, 63), (34, 65)])
    paving(cv, 30, 41)
    curved_arrow(cv, [(33, 63), (40, 64), (47, 70)], width=1.8, head=3.0)
    # grasses and flowering perennials
    for x, h, c in ((52, 20, PURPLE), (59, 26, YELLOW), (66, 18, PINK), (73, 25, PURPLE),
                    (80, 19, YELLOW)):
        cv.fill(line([(x, 74), (x, 74 - h)], 1.2), LEAF_DARK)
        cv.fill(ellipse((x - 4.5, 74 - h * 0.5, x, 74 - h * 0.32)), LEAF)
        cv.fill(ellipse((x, 74 - h * 0.35, x + 4.5, 74 - h * 0.17)), LEAF)
        cv.solid(circle((x, 74 - h), 3.0), c, darker(c), depth=0.8)
        cv.fill(circle((x, 74 - h), 1.0), (120, 70, 30) if c == YELLOW else WHITE)
    soak_arrows(cv, (58, 66, 74), 89, 98, 1.8, 3.0)
    cloud(cv, 15, 10, 22)
    return finish(cv)


def green_roofs():
    cv, soil = scene(seed=5)
    turf(cv, flat())
    # a block with a flat planted roof, and a gabled house with one too
    cv.solid(box((6, 34, 62, GROUND_Y)), WALL, WALL_DARK, INK, OUTLINE, depth=1.2)
    for row in (40, 52):
        for col in (12, 25, 38, 51):
            cv.solid(box((col, row, col + 7, row + 8)), GLASS, GLASS_DARK, INK,
                     OUTLINE * 0.8, depth=0.8)
    cv.fill(box((4, 30.4, 64, 34.4)), (120, 84, 56))
    cv.solid(box((4, 27.4, 64, 31.4), 1.6), GRASS, GRASS_DARK, INK, OUTLINE, depth=1.0,
             light=GRASS_LIGHT)
    for i, x in enumerate(range(8, 62, 6)):
        cv.solid(ellipse((x - 3.2, 22.4, x + 3.2, 29.4)), LEAF if i % 2 else LEAF_DARK,
                 LEAF_DARK, depth=0.8)
    for x, c in ((14, YELLOW), (26, PINK), (38, YELLOW), (50, PURPLE), (58, PINK)):
        cv.fill(circle((x, 23.5), 1.6), c)
    cv.solid(box((70, 46, 94, GROUND_Y)), WALL, WALL_DARK, INK, OUTLINE, depth=1.2)
    cv.solid(poly([(66, 47), (82, 32), (98, 47)]), GRASS, GRASS_DARK, INK, OUTLINE, depth=1.4,
             light=GRASS_LIGHT)
    cv.solid(box((77, 51, 87, 60)), GLASS, GLASS_DARK, INK, OUTLINE * 0.8, depth=0.8)
    cloud(cv, 78, 8, 24)
    return finish(cv)


def area_infiltration():
    cv, soil = scene(seed=6)
    # a car park of grass pavers, seen from above behind the section
    distance(cv)
    cv.fill(strip(-5, 105), GRASS)
    rows, cols = 5, 11
    for i in range(rows):
        t0, t1 = (i + 0.12) / rows, (i + 0.88) / rows
        for j in range(cols):
            x0 = -5 + j * 110.0 / cols
            x1 = x0 + 110.0 / cols * 0.78
            cv.fill(strip(x0, x1, t0, t1), CONCRETE if (i + j) % 2 else (210, 214, 218))
    # in the section: pavers on a gravel bed
    gravel(cv, box((-5, GROUND_Y + 4, 105, GROUND_Y + 13)), 61)
    cv.fill(box((-5, GROUND_Y, 105, GROUND_Y + 4.5)), GRASS)
    x = -4.0
    while x < 100:
        cv.solid(box((x, GROUND_Y - 0.2, x + 7.6, GROUND_Y + 4.3), 0.6), CONCRETE,
                 CONCRETE_DARK, INK, OUTLINE * 0.7, depth=0.8)
        x += 10.0
    soak_arrows(cv, (12, 31, 50, 69, 88), 82, 97)
    cloud(cv, 50, 10, 26)
    return finish(cv)


def linear_infiltration():
    prof = [(-5, GROUND_Y), (56, GROUND_Y), (64, 74), (80, 74), (88, GROUND_Y),
            (105, GROUND_Y)]
    cv, soil = scene(prof, 7)
    # the street and the swale beside it run away from the viewer
    distance(cv)
    cv.fill(strip(-5, 56), ASPHALT)
    cv.fill(strip(56, 59), CONCRETE)
    cv.fill(strip(59, 90), GRASS)
    cv.fill(strip(90, 105), CONCRETE)
    cv.fill(strip(66, 78), GRASS_DARK)
    cv.fill(strip(69, 75), WATER)
    for k in range(5):
        t0 = k * 0.2 + 0.04
        cv.fill(strip(26, 29, t0, t0 + 0.1), WHITE)
    for t in (0.85, 0.45):
        px, py = receding(95, t)
        s = 1.0 - t * 0.55
        tree(cv, px, py, 7 * s, 7 * s)
    cv.fill(air_above(prof), GRASS_DARK, cv.mask(box((56, GROUND_Y, 90, 80))))
    trench = box((60, 78, 84, 94))
    gravel(cv, trench, 71)
    cv.outline(trench, INK, OUTLINE * 0.6)
    turf(cv, prof[2:])
    paving(cv, -5, 56, ASPHALT, ASPHALT_DARK, depth=4)
    cv.solid(box((55, GROUND_Y - 2.5, 59, GROUND_Y + 5)), CONCRETE, CONCRETE_DARK, INK,
             OUTLINE * 0.8, depth=0.6)
    cv.fill(poly([(66, 72), (78, 72), (80, 74), (64, 74)]), WATER)
    curved_arrow(cv, [(42, 63.5), (54, 63.5), (63, 69)], width=1.8, head=3.0)
    soak_arrows(cv, (66, 78), 90, 99, 1.8, 3.0)
    return finish(cv)


def concentrated_infiltration():
    prof = hollow(26, 38, 62, 74, 80)
    cv, soil = scene(prof, 8)
    cv.fill(poly([(28, GROUND_Y), (38, 80), (62, 80), (72, GROUND_Y), (70, 85), (30, 85)]),
            (226, 200, 146), soil)
    turf(cv, prof)
    paving(cv, -5, 24)
    paving(cv, 76, 105)
    water_body(cv, air_above(prof), 72)
    # runoff from the paved surroundings gathers here and soaks away
    arrow(cv, (2, 61), (22, 61), width=2.0, head=3.4)
    arrow(cv, (98, 61), (78, 61), width=2.0, head=3.4)
    for a, b in (((42, 86), (32, 98)), ((50, 87), (50, 99)), ((58, 86), (68, 98))):
        arrow(cv, a, b, width=2.4, head=4.0)
    cloud(cv, 50, 12, 24)
    return finish(cv)


def infiltration_gallery():
    cv, soil = scene(seed=9)
    turf(cv, flat())
    bed = box((14, 72, 92, 96))
    gravel(cv, bed, 91)
    # plastic infiltration crates, stacked two high
    for col in range(3):
        for row in range(2):
            x0, y0 = 18 + col * 24, 74.5 + row * 10.5
            cv.solid(box((x0, y0, x0 + 23, y0 + 10)), CRATE, CRATE_DARK, INK, OUTLINE * 0.8,
                     depth=1.0)
            for i in range(1, 4):
                cv.fill(line([(x0 + i * 5.75, y0 + 1.4), (x0 + i * 5.75, y0 + 8.6)], 0.8),
                        CRATE_DARK)
            cv.fill(line([(x0 + 1.4, y0 + 5), (x0 + 21.6, y0 + 5)], 0.8), CRATE_DARK)
    cv.outline(bed, INK, OUTLINE * 0.6)
    grate(cv, 8)
    tube(cv, [(8, GROUND_Y + 2), (8, 80), (18, 80)], 3.0)
    arrow(cv, (8, 54), (8, 63), width=1.8, head=3.0)
    arrow(cv, (93, 84), (99.5, 84), width=1.8, head=3.0)
    soak_arrows(cv, (34, 53, 72), 96.5, 100.5, 1.8, 3.0)
    tree(cv, 36, GROUND_Y, 10, 8)
    cloud(cv, 76, 12, 24)
    return finish(cv)


def infiltration_shaft():
    cv, soil = scene(seed=10)
    turf(cv, flat())
    house(cv, 2, 28, 34)
    downpipe(cv, 28, 34, [(29.7, 71), (46, 71)])
    # the shaft of concrete rings, perforated low down, in a gravel jacket
    gravel(cv, box((38, 82, 72, 100)), 101)
    cv.solid(box((46, GROUND_Y - 1, 66, 98)), CONCRETE, CONCRETE_DARK, INK, OUTLINE, depth=1.2)
    inside = box((49.5, GROUND_Y + 1, 62.5, 95))
    cv.fill(inside, (64, 72, 88))
    water_body(cv, inside, 86)
    for y in (74, 82, 90):
        cv.fill(line([(46, y), (49.5, y)], 0.8), INK)
        cv.fill(line([(62.5, y), (66, y)], 0.8), INK)
    for y in (86, 93):
        for x in (47.7, 64.3):
            cv.fill(circle((x, y), 1.0), INK)
    cv.solid(box((44, GROUND_Y - 2.8, 68, GROUND_Y), 0.6), (70, 76, 88), (50, 56, 68), INK,
             OUTLINE * 0.8, depth=0.6)
    for a, b in (((68, 88), (79, 88)), ((68, 95), (77, 100)), ((44, 88), (33, 88)),
                 ((44, 95), (35, 100))):
        arrow(cv, a, b, width=2.0, head=3.4)
    shrub(cv, 88, GROUND_Y, 6)
    cloud(cv, 76, 12, 24)
    return finish(cv)


def infiltration_drain():
    cv, soil = scene(seed=11)
    turf(cv, flat())
    trench = box((6, 74, 94, 92))
    gravel(cv, trench, 111)
    cv.outline(trench, INK, OUTLINE * 0.6)
    # a perforated pipe running the length of the trench
    cv.solid(box((3, 79, 97, 87), 4.0), PIPE, PIPE_DARK, INK, OUTLINE, depth=1.2,
             light=(250, 190, 100))
    x = 9.0
    while x < 94:
        cv.fill(ellipse((x - 1.0, 81.6, x + 1.0, 84.2)), (120, 64, 16))
        x += 5.0
    soak_arrows(cv, (20, 40, 60, 80), 89, 99.5, 2.0, 3.2)
    tree(cv, 20, GROUND_Y, 10, 8)
    shrub(cv, 86, GROUND_Y, 6)
    cloud(cv, 58, 12, 24)
    return finish(cv)


def harvesting_tank():
    cv, soil = scene(seed=12)
    turf(cv, flat())
    house(cv, 2, 34, 30)
    downpipe(cv, 34, 30, [(35.7, 38), (45, 42)])
    # a rain barrel under the downpipe, its tap over a watering can
    cv.solid(box((41, 62, 65, GROUND_Y), 0.5), (150, 110, 76), BARK_DARK, INK, OUTLINE * 0.8,
             depth=0.6)
    barrel = poly(path(bezier((43, 40), (40, 48), (40, 56), (43, 62), 10),
                       bezier((63, 62), (66, 56), (66, 48), (63, 40), 10)))
    cv.solid(barrel, (54, 150, 110), (30, 108, 80), INK, OUTLINE, depth=2.0,
             light=(110, 196, 150))
    for y in (45, 57):
        cv.fill(line(bezier((41.6, y), (48, y + 1.2), (58, y + 1.2), (64.4, y), 8), 1.4),
                (30, 108, 80))
    cv.solid(box((41.5, 38, 64.5, 41.5), 1.2), (40, 124, 92), (24, 90, 66), INK, OUTLINE,
             depth=0.8)
    tube(cv, [(45, 42), (45, 37)])
    tap = poly([(64, 52.5), (71, 52.5), (71, 54.5), (72.5, 54.5), (72.5, 57), (69.2, 57),
                (69.2, 55.5), (64, 55.5)])
    cv.solid(tap, CONCRETE, CONCRETE_DARK, INK, OUTLINE * 0.8, depth=0.6)
    cv.fill(box((68.5, 50.6, 71.5, 52)), INK)
    drop(cv, 71, 60.5, 1.3)
    can = poly([(76, 56), (90, 56), (91, GROUND_Y), (75, GROUND_Y)])
    tube(cv, [(77, 59), (71.5, 52.5)], 1.6, YELLOW)
    cv.solid(can, YELLOW, (206, 150, 20), INK, OUTLINE, depth=1.0)
    cv.outline(poly(arc_points((83, 56), 5.5, 180, 360, 12)), INK, 2.0)
    cv.fill(line(arc_points((83, 56), 5.5, 185, 355, 12), 0.9), YELLOW)
    cloud(cv, 78, 10, 24)
    return finish(cv)


def urban_wetland():
    prof = [(-5, GROUND_Y), (14, GROUND_Y), (26, 80), (74, 80), (86, GROUND_Y),
            (105, GROUND_Y)]
    cv, soil = scene(prof, 13)
    # the town behind
    for x0, x1, top in ((2, 16, 34), (16, 30, 22), (30, 40, 40), (58, 70, 30),
                        (70, 84, 38), (84, 98, 24)):
        cv.fill(box((x0, top, x1, GROUND_Y)), (176, 196, 218))
        for wy in range(top + 4, GROUND_Y - 6, 6):
            for wx in range(x0 + 3, x1 - 3, 4):
                cv.fill(box((wx, wy, wx + 2, wy + 3)), (210, 224, 238))
    turf(cv, prof)
    water_body(cv, air_above(prof), 70)
    # a water lily and a duck
    cv.fill(ellipse((34, 69.2, 44, 71.4)), LEAF)
    cv.fill(circle((40, 69), 1.5), PINK)
    duck = poly(path(bezier((54, 69.6), (54, 65), (59, 63.5), (63, 64.5)),
                     bezier((63, 64.5), (63, 60.5), (65, 58.5), (67.5, 59.5)),
                     [(70.5, 60.7), (68.2, 61.9)],
                     bezier((68.2, 61.9), (67.5, 64), (70, 65), (67.5, 69.6))))
    cv.solid(duck, WHITE, (200, 206, 214), INK, OUTLINE * 0.8, depth=0.8)
    cv.fill(poly([(69.8, 60.4), (72.2, 61.2), (69.6, 61.8)]), YELLOW)
    cv.fill(circle((66.6, 60.7), 0.6), INK)
    # reeds and cattails on both banks
    for x, h, lean in ((8, 28, -2), (12, 33, 0), (16, 26, 1.5), (20, 30, 2.5),
                       (80, 29, -2), (84, 34, 0), (88, 27, 2), (92, 31, 1)):
        base = GROUND_Y + 2 if x < 16 or x > 84 else 74
        top = (x + lean, base - h)
        cv.fill(line([(x + 1, base), (x + 1 + lean * 2.2, base - h * 0.7)], 1.0), LEAF)
        cv.fill(line([(x - 1, base), (x - 3.5, base - h * 0.55)], 1.0), LEAF_DARK)
        cv.fill(line([(x, base), top], 1.2), REED)
        c = (top[0] - lean * 0.16, top[1] + 5)
        cv.solid(ellipse((c[0] - 1.8, c[1] - 3.8, c[0] + 1.8, c[1] + 3.8)), CATTAIL,
                 (90, 54, 32), depth=0.7)
    return finish(cv)


def perennial_beds():
    cv, soil = scene(seed=14)
    turf(cv, flat())
    rng = random.Random(141)
    # a bed edged with stones, full of flowering perennials and grasses
    cv.fill(box((8, GROUND_Y - 1, 92, GROUND_Y + 4)), (108, 74, 48))
    for i in range(30):
        x = 10 + i * 2.8
        h = rng.uniform(12, 30)
        lean = rng.uniform(-3, 3)
        cv.fill(line([(x, GROUND_Y), (x + lean, GROUND_Y - h)], 1.0),
                GRASS_DARK if i % 2 else GRASS)
    for x in range(12, 90, 7):
        cv.solid(ellipse((x - 5.5, GROUND_Y - 11, x + 5.5, GROUND_Y + 1)),
                 LEAF if x % 14 else LEAF_LIGHT, LEAF_DARK, depth=1.0)
    for i in range(8):
        x = 15 + i * 10 + rng.uniform(-1.5, 1.5)
        kind = i % 3
        if kind == 0:        # purple spikes
            cv.fill(line([(x, GROUND_Y - 8), (x, 28)], 1.0), LEAF_DARK)
            for k in range(6):
                cv.solid(ellipse((x - 2.0, 26 + k * 3.0, x + 2.0, 30.5 + k * 3.0)), PURPLE,
                         darker(PURPLE), depth=0.6)
        elif kind == 1:      # yellow daisies
            cy = 34 + rng.uniform(-3, 3)
            cv.fill(line([(x, GROUND_Y - 8), (x, cy)], 1.0), LEAF_DARK)
            cv.solid(circle((x, cy), 4.2), YELLOW, darker(YELLOW), depth=0.9)
            cv.fill(circle((x, cy), 1.6), (120, 70, 30))
        else:                # pink coneflowers
            cy = 42 + rng.uniform(-3, 3)
            cv.fill(line([(x, GROUND_Y - 8), (x, cy)], 1.0), LEAF_DARK)
            cv.solid(circle((x, cy), 3.8), PINK, darker(PINK), depth=0.9)
            cv.fill(circle((x, cy - 0.4), 1.5), (150, 80, 40))
    x = 6.0
    while x < 94:
        cv.solid(ellipse((x, GROUND_Y - 1.5, x + 5, GROUND_Y + 2.5)), (196, 190, 180),
                 (150, 144, 134), INK, OUTLINE * 0.6, depth=0.6)
        x += 5.4
    return finish(cv)


def green_facades():
    cv, soil = scene(seed=15)
    turf(cv, flat())
    cv.solid(box((10, 6, 90, GROUND_Y)), WALL, WALL_DARK, INK, OUTLINE, depth=1.4)
    for row in (12, 28, 44):
        for col in (17, 37, 57, 75):
            cv.solid(box((col, row, col + 9, row + 10)), GLASS, GLASS_DARK, INK,
                     OUTLINE * 0.8, depth=0.8)
    cv.solid(box((44, 54, 56, GROUND_Y)), (150, 106, 70), BARK_DARK, INK, OUTLINE * 0.8,
             depth=0.8)
    # climbers grow from planters up the wall and spread over it
    rng = random.Random(151)
    for x0, x1 in ((12, 40), (60, 88)):
        stems = []
        for k in range(4):
            x = x0 + 3 + k * (x1 - x0 - 6) / 3.0
            pts = [(x, GROUND_Y - 4)]
            y = GROUND_Y - 4
            while y > 12:
                y -= 7
                pts.append((x + rng.uniform(-3, 3), y))
            stems.append(pts)
            cv.fill(line(pts, 1.0), BARK_DARK)
        for pts in stems:
            for px, py in pts[1:]:
                for dx, dy in ((-3.0, 1.0), (3.0, -1.0)):
                    c = rng.choice((LEAF, LEAF, LEAF_LIGHT))
                    cv.solid(leaf((px + dx, py + dy), 3.6, -30 if dx < 0 else 30), c,
                             LEAF_DARK, INK, 0.5, depth=0.7)
        cv.solid(box((x0 - 1, GROUND_Y - 5, x1 + 1, GROUND_Y + 0.5), 1.0), (176, 160, 140),
                 (140, 124, 104), INK, OUTLINE * 0.8, depth=0.8)
    return finish(cv)


def trees_and_shrubs():
    cv, soil = scene(seed=16)
    turf(cv, flat())
    # an old tree with its roots, a young one staked in its planting pit
    for end in ((12, 80), (36, 82), (24, 88), (16, 94), (32, 95)):
        cv.fill(line([(24, GROUND_Y), ((24 + end[0]) / 2.0, (GROUND_Y + end[1]) / 2.0 + 2),
                       end], 1.3), BARK)
    tree(cv, 24, GROUND_Y + 0.5, 19, 12)
    cv.fill(ellipse((60, GROUND_Y - 1, 80, 80)), (112, 76, 48), soil)
    cv.fill(ellipse((63, GROUND_Y + 2, 77, 76)), (134, 94, 60), soil)
    tree(cv, 70, GROUND_Y + 0.5, 10, 20, LEAF_LIGHT)
    for sx in (64.5, 75.5):
        cv.solid(box((sx - 1.0, 50, sx + 1.0, 76)), (214, 176, 120), (170, 130, 80), INK,
                 OUTLINE * 0.6, depth=0.5)
    cv.fill(line([(64.5, 54), (75.5, 54)], 1.0), INK)
    shrub(cv, 90, GROUND_Y, 7)
    shrub(cv, 50, GROUND_Y, 6)
    return finish(cv)


def water_features():
    cv, soil = scene(seed=17)
    paving(cv, -5, 105, (226, 214, 190), (190, 176, 150), depth=3)
    # a basin with a bowl on a column; jets rise and fall back into it
    stone, stone_dark = (210, 200, 184), (164, 152, 134)
    cv.solid(box((10, 52, 90, GROUND_Y + 1), 1.5), stone, stone_dark, INK, OUTLINE,
             depth=1.4)
    cv.fill(box((13, 50, 87, 53)), WATER)
    cv.solid(box((8, 48.5, 92, 52), 1.2), (224, 216, 202), stone_dark, INK, OUTLINE,
             depth=0.8)
    cv.solid(poly([(45, 49), (55, 49), (53, 33), (47, 33)]), stone, stone_dark, INK, OUTLINE,
             depth=0.8)
    bowl = poly(path([(32, 29)], bezier((32, 29), (35, 37), (65, 37), (68, 29)), [(32, 29)]))
    cv.solid(bowl, stone, stone_dark, INK, OUTLINE, depth=0.8)
    for side in (-1, 1):
        pts = bezier((50, 10), (50 + side * 9, 1), (50 + side * 16, 10), (50 + side * 17, 28), 14)
        cv.fill(line(pts, 3.2), WATER_DARK)
        cv.fill(line(pts, 1.8), WATER_LIGHT)
        x0 = 50 + side * 18
        pts = bezier((x0, 31), (x0 + side * 8, 29), (x0 + side * 13, 36), (x0 + side * 14, 48),
                     12)
        cv.fill(line(pts, 3.2), WATER_DARK)
        cv.fill(line(pts, 1.8), WATER_LIGHT)
    cv.fill(line([(50, 30), (50, 8)], 4.0), WATER_DARK)
    cv.fill(line([(50, 30), (50, 8)], 2.4), WATER_LIGHT)
    for x, y in ((24, 42), (76, 42), (38, 20), (62, 20), (20, 36), (80, 36)):
        drop(cv, x, y, 1.4, WATER)
    return finish(cv)


MEASURES = (
    ("01_Retencni_nadrz_bez_zasobniho_prostoru", "_01", dry_basin),
    ("02_Povrchova_retencni_nadrz_se_zasobnim_prostorem", "_02", retention_pond),
    ("03_Podzemni_retencni_nadrz", "_03", underground_tank),
    ("04_Destove_zahony", "_04", rain_garden),
    ("05_Zelene_strechy", "_05", green_roofs),
    ("06_Systemy_plosneho_vsakovani", "_06", area_infiltration),
    ("07_Vsakovaci_podelne_prvky", "_07", linear_infiltration),
    ("08_Soustredne_povrchove_vsakovani", "_08", concentrated_infiltration),
    ("09_Podzemni_prostory_vyplnene_sterkem_nebo_bloky", "_09", infiltration_gallery),
    ("10_Vsakovaci_sachta", "_10", infiltration_shaft),
    ("11_Podzemni_vsakovaci_dren", "_11", infiltration_drain),
    ("12_Akumulacni_nadrz_pro_uzivani_vody", "_12", harvesting_tank),
    ("13_Tun_Mokrad_v_UK", "_13", urban_wetland),
    ("14_Bylinne_zahony", "_14", perennial_beds),
    ("15_Zelene_fasady", "_15", green_facades),
    ("16_Stromy_a_kere", "_16", trees_and_shrubs),
    ("17_Vodni_prvky", "_17", water_features),
)
