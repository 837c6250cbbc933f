"""The 18 enforcement-tool pictures: black line drawings on white.

They share the frame, the light from the upper left and the habits of the
measure pictures: one subject in the middle, standing on a soft shadow at
BASE_Y, every solid with its grey lower right edge. They are drawn in grey
levels only and written with one character per pixel.
"""

import math

from picture_kit import (Canvas, arc_points, bezier, box, circle, ellipse, frame, line,
                         mirrored, path, poly, rotated)

BASE_Y = 88             # where the subjects stand
INK = 0
LINE = 2.2              # outlines
THIN = 1.3              # details
PAPER = 255
EDGE = 196              # the grey lower right edge of a solid
SOFT = 226              # the shadow on the ground and the lighter shades
MID = 150
FRAME = 110


# ---------------------------------------------------------------- helpers

def canvas():
    return Canvas(PAPER, mode="L")


def ground_shadow(cv, x0, x1, y=BASE_Y):
    cv.fill(ellipse((x0, y - 2.6, x1, y + 2.6)), SOFT)


def solid(cv, shape, fill=PAPER, width=LINE, depth=2.6):
    cv.solid(shape, fill, EDGE if fill == PAPER else max(0, fill - 50), INK, width,
             depth=depth)


def ink(cv, pts, width=THIN):
    cv.fill(line(pts, width), INK)


def band(a, b, w):
    """A rectangle of width w along the segment a-b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    px, py = -dy / n * w / 2.0, dx / n * w / 2.0
    return poly([(a[0] + px, a[1] + py), (b[0] + px, b[1] + py), (b[0] - px, b[1] - py),
                 (a[0] - px, a[1] - py)])


def capsule(a, b, w):
    return band(a, b, w) + circle(a, w / 2.0) + circle(b, w / 2.0)


def capsule_outline(a, b, w):
    """The outline of a capsule as one closed path."""
    ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return poly(path(arc_points(b, w / 2.0, ang - 90, ang + 90, 10),
                     arc_points(a, w / 2.0, ang + 90, ang + 270, 10)))


def arrow_head(cv, tip, direction, size=7.0):
    ux, uy = direction
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    base = (tip[0] - ux * size, tip[1] - uy * size)
    solid(cv, poly([tip, (base[0] - uy * size * 0.6, base[1] + ux * size * 0.6),
                    (base[0] + uy * size * 0.6, base[1] - ux * size * 0.6)]), INK, THIN, 0.1)


def finish(cv):
    return frame(cv.result().convert("RGB"), (FRAME,) * 3)


# ---------------------------------------------------------------- shared objects

def sheet(cv, x0, y0, x1, y1, fold=9.0):
    """A sheet of paper with its upper right corner folded over."""
    solid(cv, poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]))
    solid(cv, poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]), SOFT, THIN,
          1.0)


def clipboard(cv, x0, y0, x1, y1):
    """A clipboard with a sheet and its clip; returns the sheet's box."""
    solid(cv, box((x0, y0, x1, y1), 4.0))
    px0, py0, px1, py1 = x0 + 5, y0 + 8, x1 - 5, y1 - 5
    cv.fill(box((px0, py0, px1, py1)), PAPER)
    cv.outline(box((px0, py0, px1, py1)), INK, THIN)
    cx = (x0 + x1) / 2.0
    solid(cv, box((cx - 12, y0 - 4, cx + 12, y0 + 8), 2.5), SOFT)
    cv.fill(ellipse((cx - 3.2, y0 - 2.2, cx + 3.2, y0 + 2.4)), PAPER)
    cv.outline(ellipse((cx - 3.2, y0 - 2.2, cx + 3.2, y0 + 2.4)), INK, THIN)
    return px0, py0, px1, py1


def pencil(cv, tip, tail, w=8.0):
    """A pencil from its tail (eraser) to its sharpened tip."""
    dx, dy = tip[0] - tail[0], tip[1] - tail[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n

    def at(t):
        return (tail[0] + ux * t, tail[1] + uy * t)
    cone = 11.0
    body_end = n - cone
    solid(cv, band(at(0), at(6), w), SOFT)
    solid(cv, band(at(6), at(11), w), MID + 40, THIN)
    solid(cv, band(at(11), at(body_end), w))
    ink(cv, [moved_along(at(11), uy, -ux, 0), moved_along(at(body_end), uy, -ux, 0)], 1.0)
    wood_a = moved_along(at(body_end), uy, -ux, w / 2.0)
    wood_b = moved_along(at(body_end), uy, -ux, -w / 2.0)
    solid(cv, poly([wood_a, tip, wood_b]), PAPER, LINE, 1.6)
    lead = at(n - cone * 0.36)
    solid(cv, poly([moved_along(lead, uy, -ux, w * 0.18), tip,
                    moved_along(lead, uy, -ux, -w * 0.18)]), INK, THIN, 0.1)


def moved_along(p, nx, ny, d):
    return (p[0] + nx * d, p[1] + ny * d)


def bust(cv, cx, top, s=1.0, fill=PAPER):
    """A person from the chest up: head and shoulders."""
    head = circle((cx, top + 7.0 * s), 7.0 * s)
    body = poly(path(bezier((cx - 13 * s, top + 33 * s), (cx - 13 * s, top + 19 * s),
                            (cx - 7 * s, top + 16 * s), (cx, top + 16 * s), 10),
                     bezier((cx, top + 16 * s), (cx + 7 * s, top + 16 * s),
                            (cx + 13 * s, top + 19 * s), (cx + 13 * s, top + 33 * s), 10)))
    solid(cv, body, fill, LINE, 2.4 * s)
    cv.fill(poly([(cx - 3 * s, top + 16.2 * s), (cx + 3 * s, top + 16.2 * s),
                  (cx, top + 21 * s)]), SOFT if fill == PAPER else MID)
    ink(cv, [(cx - 3 * s, top + 16.2 * s), (cx, top + 21 * s), (cx + 3 * s, top + 16.2 * s)])
    solid(cv, head, fill, LINE, 2.0 * s)


def leaf_shape(c, length, angle):
    """A leaf with its stalk end at c, pointing in direction angle (degrees)."""
    x, y = c
    pts = path(bezier((x, y), (x + length * 0.25, y - length * 0.42),
                      (x + length * 0.75, y - length * 0.4), (x + length, y), 10),
               bezier((x + length, y), (x + length * 0.75, y + length * 0.4),
                      (x + length * 0.25, y + length * 0.42), (x, y), 10))
    return poly(rotated(pts, c, angle))


def leaf(cv, c, length, angle, fill=PAPER):
    solid(cv, leaf_shape(c, length, angle), fill)
    a = math.radians(angle)
    ink(cv, [c, (c[0] + math.cos(a) * length * 0.8, c[1] + math.sin(a) * length * 0.8)], 1.1)


def banknote(cv, c, w, h, angle):
    """A banknote: a framed oblong with an oval medallion, no figures."""
    x, y = c
    outer = [(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2),
             (x - w / 2, y + h / 2)]
    solid(cv, poly(rotated(outer, c, angle)))
    inner = [(x - w / 2 + 3, y - h / 2 + 3), (x + w / 2 - 3, y - h / 2 + 3),
             (x + w / 2 - 3, y + h / 2 - 3), (x - w / 2 + 3, y + h / 2 - 3)]
    cv.outline(poly(rotated(inner, c, angle)), INK, 1.0)
    cv.fill(poly(rotated(arc_points(c, h * 0.28, 0, 360, 24), c, angle)), SOFT)
    cv.outline(poly(rotated(arc_points(c, h * 0.28, 0, 360, 24), c, angle)), INK, THIN)
    for sx in (-1, 1):
        d = rotated([(x + sx * (w / 2 - 8), y)], c, angle)[0]
        cv.outline(circle(d, 2.2), INK, 1.0)


def palm_up_hand(cv, y=66.0):
    """An open hand from the left, palm up, its cupped palm at about (56, y);
    the fingers point right with their tips curled up, the thumb is raised."""
    solid(cv, poly([(-5, y - 7), (14, y - 8), (15, y + 12), (-5, y + 13)]), SOFT)
    hand = path([(18, y - 6)],
                bezier((18, y - 6), (24, y - 5.5), (28, y - 5), (32, y - 5), 6),
                # thumb
                bezier((32, y - 5), (32, y - 13), (35, y - 19.5), (40, y - 21.5), 10),
                bezier((40, y - 21.5), (44.5, y - 23), (48, y - 19.5), (46.8, y - 15.5), 8),
                bezier((46.8, y - 15.5), (45.5, y - 11), (45, y - 6), (47.5, y - 2.4), 8),
                # the cupped palm and the fingers, tips curling up
                bezier((47.5, y - 2.4), (55, y + 0.5), (64, y), (72, y - 3.5), 10),
                bezier((72, y - 3.5), (76, y - 6), (80, y - 9), (83, y - 7.5), 8),
                bezier((83, y - 7.5), (86, y - 6), (84, y - 1.5), (81, y + 1), 8),
                # the underside back to the wrist
                bezier((81, y + 1), (72, y + 8), (58, y + 11), (44, y + 11.5), 10),
                bezier((44, y + 11.5), (34, y + 11.5), (26, y + 11), (18, y + 11), 6))
    solid(cv, poly(hand))
    for a, b in (((66, y + 2.6), (80, y - 1.2)), ((62, y + 6.4), (76, y + 2.8))):
        ink(cv, bezier(a, (70, a[1]), (74, b[1] + 1), b, 8), 1.2)
    solid(cv, poly([(13, y - 8), (20, y - 8.4), (20.6, y + 12.4), (13.6, y + 12.8)]), MID + 60,
          LINE, 1.2)


# ---------------------------------------------------------------- the tools

def standards_and_rules():
    cv = canvas()
    ground_shadow(cv, 18, 82)
    x0, y0, x1, y1 = clipboard(cv, 20, 12, 70, BASE_Y)
    for y in (30, 38, 46):
        ink(cv, [(x0 + 5, y), (x1 - 5, y)])
    ink(cv, [(x0 + 5, 54), (x1 - 14, 54)])
    # a certificate rosette with two ribbon tails
    c = (70, 66)
    for sx in (-1, 1):
        tail = poly([(c[0] + sx * 2, c[1]), (c[0] + sx * 9, c[1] + 2), (c[0] + sx * 11, c[1] + 22),
                     (c[0] + sx * 6.5, c[1] + 18), (c[0] + sx * 3, c[1] + 21)])
        solid(cv, tail, SOFT)
    star = []
    for i in range(32):
        r = 14.0 if i % 2 == 0 else 11.8
        a = math.radians(i * 360 / 32.0)
        star.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    solid(cv, poly(star))
    cv.outline(circle(c, 8.5), INK, THIN)
    cv.fill(circle(c, 5.5), SOFT)
    cv.outline(circle(c, 5.5), INK, 1.0)
    return finish(cv)


def plan_sheet(draw_plan):
    """A sheet with a drawing on it and a pencil lying across its corner."""
    cv = canvas()
    ground_shadow(cv, 14, 86)
    sheet(cv, 14, 12, 72, BASE_Y - 2)
    draw_plan(cv)
    pencil(cv, (60, 84), (92, 38))
    return finish(cv)


def house_elevation(cv):
    """A house drawn on the sheet, with a dimension line."""
    ink(cv, [(26, 70), (26, 48), (43, 34), (60, 48), (60, 70), (26, 70)], 1.8)
    ink(cv, [(38, 70), (38, 58), (48, 58), (48, 70)], 1.4)
    cv.outline(box((30, 51, 36, 56)), INK, 1.2)
    ink(cv, [(26, 77), (60, 77)], 1.0)
    ink(cv, [(26, 74.5), (26, 79.5)], 1.0)
    ink(cv, [(60, 74.5), (60, 79.5)], 1.0)


def floor_layout(cv):
    """A floor plan: thick outer walls, rooms, door swings and a window."""
    cv.outline(box((24, 26, 62, 72)), INK, 2.6)
    ink(cv, [(24, 48), (36, 48)], 2.0)
    ink(cv, [(44, 48), (62, 48)], 2.0)
    ink(cv, [(44, 26), (44, 40)], 2.0)
    ink(cv, [(44, 56), (44, 72)], 2.0)
    ink(cv, arc_points((36, 48), 8, 270, 360, 8), 1.0)
    ink(cv, arc_points((44, 48), 8, 90, 180, 8), 1.0)
    cv.fill(box((29, 70.6, 37, 73.4)), PAPER)
    ink(cv, [(29, 72), (37, 72)], 0.8)


def plan_with_house():
    return plan_sheet(house_elevation)


def map_with_route():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    # a folded map: three panels, the middle one in shade
    xs = (8, 36, 64, 92)
    tops = (22, 16, 22, 16)
    bottoms = (BASE_Y - 2, BASE_Y - 8, BASE_Y - 2, BASE_Y - 8)
    for i in range(3):
        pts = [(xs[i], tops[i]), (xs[i + 1], tops[i + 1]), (xs[i + 1], bottoms[i + 1]),
               (xs[i], bottoms[i])]
        solid(cv, poly(pts), PAPER if i != 1 else 236)
    # trees, a dotted path and the cross at its end
    for x, y in ((18, 40), (26, 34), (74, 62), (82, 56)):
        cv.fill(line([(x, y + 4), (x, y + 9)], 1.4), INK)
        solid(cv, circle((x, y), 4.5), PAPER, 1.5, 1.2)
    route = bezier((16, 74), (40, 76), (30, 40), (52, 44), 30) + \
        bezier((52, 44), (66, 47), (62, 30), (72, 30), 16)
    step = 0
    for p in route:
        if step % 3 == 0:
            cv.fill(circle(p, 1.3), INK)
        step += 1
    ink(cv, [(70, 24), (80, 34)], 2.6)
    ink(cv, [(80, 24), (70, 34)], 2.6)
    return finish(cv)


def landscape():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    # sun, two hills and trees, seen through a rounded frame
    frame_box = box((8, 14, 92, BASE_Y), 6.0)
    cv.fill(frame_box, PAPER)
    clip = cv.mask(frame_box)
    sun = (70, 32)
    for i in range(10):
        a = math.radians(i * 36 + 8)
        ink(cv, [(sun[0] + 10 * math.cos(a), sun[1] + 10 * math.sin(a)),
                 (sun[0] + 15 * math.cos(a), sun[1] + 15 * math.sin(a))], 1.6)
    solid(cv, circle(sun, 7))
    far = poly([(0, 100), (0, 60)] + bezier((0, 60), (20, 40), (44, 42), (60, 56), 16)
               + bezier((60, 56), (72, 64), (86, 58), (100, 54), 12) + [(100, 100)])
    cv.solid(far, 238, EDGE, INK, LINE, depth=2.0, clip=clip)
    near = poly([(0, 100), (0, 76)] + bezier((0, 76), (24, 62), (50, 66), (70, 74), 16)
                + bezier((70, 74), (82, 78), (92, 72), (100, 70), 12) + [(100, 100)])
    cv.solid(near, PAPER, EDGE, INK, LINE, depth=2.0, clip=clip)
    for x, base, s in ((24, 66, 1.0), (34, 64, 0.8), (78, 76, 0.9)):
        ink(cv, [(x, base), (x, base - 8 * s)], 1.6)
        solid(cv, poly([(x, base - 22 * s), (x + 6 * s, base - 6 * s), (x - 6 * s, base - 6 * s)]),
              PAPER, 1.6, 1.4)
    cv.outline(frame_box, INK, LINE)
    return finish(cv)


def plan_with_floor_layout():
    return plan_sheet(floor_layout)


def rising_chart():
    cv = canvas()
    ground_shadow(cv, 12, 90)
    for i, h in enumerate((16, 28, 40, 54)):
        x = 22 + i * 16
        solid(cv, box((x, BASE_Y - 4 - h, x + 11, BASE_Y - 4)))
    ink(cv, [(14, 14), (14, BASE_Y - 4), (92, BASE_Y - 4)], LINE)
    pts = [(16, 62), (36, 44), (50, 50), (78, 22)]
    cv.fill(line(pts, 8.0), PAPER)
    cv.fill(line(pts, 3.4), INK)
    cv.fill(circle((86, 14), 9), PAPER)
    arrow_head(cv, (88, 12), (1, -1), 12)
    return finish(cv)


def check_list():
    cv = canvas()
    ground_shadow(cv, 22, 78)
    x0, y0, x1, y1 = clipboard(cv, 24, 12, 76, BASE_Y)
    for k, y in enumerate((30, 44, 58, 72)):
        cv.fill(box((x0 + 4, y - 4, x0 + 12, y + 4)), PAPER)
        cv.outline(box((x0 + 4, y - 4, x0 + 12, y + 4)), INK, THIN)
        ink(cv, [(x0 + 17, y), (x1 - 4, y)], 1.6)
        if k < 3:
            ink(cv, [(x0 + 5.5, y - 0.5), (x0 + 8, y + 2.6), (x0 + 14, y - 6)], 2.2)
    return finish(cv)


def coordinator():
    cv = canvas()
    ground_shadow(cv, 10, 90)
    a, b, c = (50, 20), (20, 66), (80, 66)
    for p, q in ((a, b), (b, c), (c, a)):
        cv.fill(line([p, q], 5.0), INK)
        cv.fill(line([p, q], 2.4), SOFT)
    bust(cv, 50, 4, 0.8)
    bust(cv, 20, 52, 0.8)
    bust(cv, 80, 52, 0.8)
    return finish(cv)


def hand_from_above(cv, c, angle, sleeve_fill, k=1.2):
    """An arm reaching in from outside, its open hand seen from above with
    the fingertips at c, pointing at angle (degrees), k times life size."""
    def turn(*offsets):
        # offsets are drawn pointing right from the fingertips, then turned
        return rotated([(c[0] + dx * k, c[1] + dy * k) for dx, dy in offsets], c, angle)
    solid(cv, poly(turn((-60, -6.5), (-28, -6.5), (-28, 6.5), (-60, 6.5))), sleeve_fill)
    a, b = turn((-24, -3), (-13.5, -11))
    solid(cv, capsule(a, b, 4.6 * k), PAPER, 0.1, 0.8)
    cv.outline(capsule_outline(a, b, 4.6 * k), INK, 1.3)
    for fy, tip in ((5.0, 4.5), (1.7, 1.2), (-1.7, 0.0), (-5.0, 1.6)):
        a, b = turn((-14, fy), (-tip - 1.8, fy))
        cv.fill(capsule(a, b, 3.5 * k), PAPER)
        cv.outline(capsule_outline(a, b, 3.5 * k), INK, 1.2)
    palm = path(bezier((-30, -6.5), (-22, -7.5), (-16, -7.5), (-12.5, -6), 6),
                bezier((-12.5, -6), (-11, -2), (-11, 2), (-12.5, 6.5), 6),
                bezier((-12.5, 6.5), (-16, 7.5), (-22, 7.5), (-30, 6.5), 6))
    solid(cv, poly(turn(*palm)), PAPER, 1.6, 1.6)
    solid(cv, poly(turn((-36, -8), (-29, -8), (-29, 8), (-36, 8))), MID + 60, 1.6, 1.0)


def participation():
    cv = canvas()
    c = (50, 50)
    for i in range(6):
        ang = 30 + i * 60
        a = math.radians(ang + 180)
        tip = (c[0] + 12 * math.cos(a), c[1] + 12 * math.sin(a))
        hand_from_above(cv, tip, ang, SOFT if i % 2 else PAPER)
    return finish(cv)


def organisation():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    ink(cv, [(50, 40), (50, 50)], LINE)
    ink(cv, [(18, 50), (82, 50)], LINE)
    for x in (18, 50, 82):
        ink(cv, [(x, 50), (x, 58)], LINE)
    bust(cv, 50, 6, 1.0, SOFT)
    for x in (18, 50, 82):
        bust(cv, x, 60, 0.78)
    return finish(cv)


def handshake():
    cv = canvas()
    ground_shadow(cv, 14, 86)
    # drawn round the clasp at (50, 56), then enlarged and lifted
    k, dy = 1.18, -8.0

    def t(pts):
        return [(50 + (x - 50) * k, 56 + (y - 56) * k + dy) for x, y in pts]

    # forearms in sleeves with cuffs, rising from both lower corners
    for side in (-1, 1):
        def m(pts):
            return t(pts if side < 0 else mirrored(pts, 50))
        solid(cv, poly(m([(-9, 66), (12, 57), (19, 77), (-9, 90)])), SOFT)
        solid(cv, poly(m([(18, 55), (34, 48), (40, 70), (24, 76)])))
        solid(cv, poly(m([(11, 56.5), (18.5, 53.5), (25, 75.5), (17.5, 78.5)])), MID + 60,
              LINE, 1.4)
    # the left hand, under, reaching into the clasp
    solid(cv, poly(t(path([(20, 55)], bezier((20, 55), (28, 50), (34, 47), (42, 46), 8),
                          [(56, 46), (56, 68)],
                          bezier((56, 68), (46, 69), (36, 71), (24, 76), 8)))))
    # the right hand, over: four fingers curled round the left hand, their
    # tips towards the viewer, and the back of the hand from the wrist
    fingers = (((40.5, 44.5), (58, 44.5), 7.4), ((37.5, 51.5), (58, 51.5), 7.4),
               ((38.5, 58.5), (58, 58.5), 7.2), ((42, 65.2), (58, 65.2), 6.4))
    for a, b, w in reversed(fingers):
        a, b = t([a, b])
        cv.fill(capsule(a, b, w * k), PAPER)
        cv.fill(line([(a[0] - w * 0.1, a[1] + w * 0.45 * k), (b[0], b[1] + w * 0.45 * k)],
                     1.4), EDGE)
        cv.outline(capsule_outline(a, b, w * k), INK, LINE * 0.85)
    back = path([(80, 55)], bezier((80, 55), (72, 46), (64, 41), (56, 40.5), 8),
                bezier((56, 40.5), (52, 46), (51, 60), (54, 68.5), 10),
                bezier((54, 68.5), (62, 70), (70, 72), (76, 76), 8))
    solid(cv, poly(t(back)))
    # the left thumb lies over the back of the right hand
    thumb = path(bezier((33, 48), (40, 40), (50, 35.5), (59, 35.5), 10),
                 bezier((59, 35.5), (64.5, 35.5), (64.5, 41.5), (59, 42), 8),
                 bezier((59, 42), (51, 42.5), (45, 44), (41, 47.5), 8))
    solid(cv, poly(t(thumb)), PAPER, LINE * 0.9, 1.4)
    return finish(cv)


def public_support():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    palm_up_hand(cv, 70)
    banknote(cv, (66, 36), 38, 19, -10)
    # the note comes down into the open hand
    for x in (50, 62, 74):
        ink(cv, [(x + 6, 10), (x + 5, 18)], 1.6)
    return finish(cv)


def percent_sign(cv, c, h):
    x, y = c
    r = h * 0.17
    cv.fill(line([(x + h * 0.3, y - h * 0.5), (x - h * 0.3, y + h * 0.5)], h * 0.12), INK)
    for dx, dy in ((-0.22, -0.28), (0.22, 0.28)):
        cv.fill(circle((x + dx * h, y + dy * h), r), INK)
        cv.fill(circle((x + dx * h, y + dy * h), r * 0.45), PAPER)


def tax_relief():
    cv = canvas()
    ground_shadow(cv, 16, 84)
    bag = poly(path(bezier((40, 30), (22, 40), (14, 62), (20, 78), 14),
                    bezier((20, 78), (24, 88), (76, 88), (80, 78), 14),
                    bezier((80, 78), (86, 62), (78, 40), (60, 30), 14)))
    solid(cv, bag)
    # the neck: the tied cloth flaring above the cord
    top = poly(path(bezier((41, 30), (36, 24), (32, 16), (36, 12), 8),
                    bezier((36, 12), (42, 16), (46, 12), (50, 10), 6),
                    bezier((50, 10), (54, 12), (58, 16), (64, 12), 6),
                    bezier((64, 12), (68, 16), (64, 24), (59, 30), 8)))
    solid(cv, top)
    solid(cv, box((37, 27, 63, 33), 2.8), SOFT, LINE, 1.2)
    percent_sign(cv, (50, 60), 30)
    return finish(cv)


def green_finance():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    palm_up_hand(cv, 72)
    # a sprout rising from a heap of soil in the open hand
    soil = poly(path(bezier((48, 71), (52, 60), (72, 60), (76, 69.5), 12),
                     bezier((76, 69.5), (68, 72.5), (56, 72.5), (48, 71), 8)))
    solid(cv, soil, SOFT, LINE, 1.6)
    for x, y in ((56, 67), (63, 65), (70, 67.5), (60, 69.5)):
        cv.fill(circle((x, y), 0.9), INK)
    ink(cv, bezier((62, 63), (62, 54), (60, 46), (62, 34), 12), 2.4)
    leaf(cv, (62, 42), 22, -28)
    leaf(cv, (61, 49), 19, -160)
    return finish(cv)


def fees():
    cv = canvas()
    ground_shadow(cv, 30, 94)
    for y, x0 in ((34, 10), (44, 6), (54, 13), (64, 8)):
        ink(cv, [(x0, y), (x0 + 22, y)], 2.2)
    banknote(cv, (62, 50), 50, 28, -8)
    return finish(cv)


def counselling():
    cv = canvas()
    ground_shadow(cv, 8, 92)
    # a light bulb over the group
    c = (50, 22)
    for i in range(7):
        a = math.radians(180 + 30 * i)
        ink(cv, [(c[0] + 14 * math.cos(a), c[1] + 14 * math.sin(a)),
                 (c[0] + 19 * math.cos(a), c[1] + 19 * math.sin(a))], 1.8)
    glass = poly(path(arc_points(c, 10, 135, 405, 28),
                      [(c[0] + 4.4, c[1] + 13), (c[0] - 4.4, c[1] + 13)]))
    solid(cv, glass)
    # the filament: two supports and a loop between them
    ink(cv, [(c[0] - 2.5, c[1] + 13), (c[0] - 2.5, c[1] + 4)], 1.0)
    ink(cv, [(c[0] + 2.5, c[1] + 13), (c[0] + 2.5, c[1] + 4)], 1.0)
    ink(cv, arc_points((c[0], c[1] + 4), 2.5, 180, 360, 12), 1.0)
    solid(cv, box((c[0] - 5, c[1] + 13, c[0] + 5, c[1] + 19), 1.5), SOFT, THIN, 1.0)
    ink(cv, [(c[0] - 5, c[1] + 16), (c[0] + 5, c[1] + 16)], 1.0)
    # three people: two behind, one in front
    bust(cv, 28, 48, 0.9, SOFT)
    bust(cv, 72, 48, 0.9, SOFT)
    bust(cv, 50, 54, 1.0)
    return finish(cv)


def bin_with_leaf():
    cv = canvas()
    ground_shadow(cv, 22, 78)
    solid(cv, poly([(28, 32), (72, 32), (67, BASE_Y), (33, BASE_Y)]))
    solid(cv, box((22, 24, 78, 32), 2.0))
    solid(cv, box((42, 18, 58, 24), 2.0), SOFT, LINE, 1.0)
    leaf(cv, (36, 76), 34, -52)
    return finish(cv)


def recycling_leaf():
    cv = canvas()
    c = (50, 52)
    for i in range(3):
        a0 = -80 + i * 120
        arc = arc_points(c, 34, a0, a0 + 84, 24)
        cv.fill(line(arc, 9.0), INK)
        cv.fill(line(arc, 4.6), SOFT)
        end = arc[-1]
        a = math.radians(a0 + 84)
        direction = (-math.sin(a), math.cos(a))
        arrow_head(cv, (end[0] + direction[0] * 10, end[1] + direction[1] * 10), direction, 12)
    leaf(cv, (38, 64), 30, -45)
    return finish(cv)


TOOLS = (
    ("NP_01", "NP_01", standards_and_rules),
    ("NP_02", "NP_02", plan_with_house),
    ("NP_03", "NP_03", map_with_route),
    ("NP_04", "NP_04", landscape),
    ("NP_05", "NP_05", plan_with_floor_layout),
    ("NP_06", "NP_06", rising_chart),
    ("NP_07", "NP_07", check_list),
    ("NP_08", "NP_08", coordinator),
    ("NP_09", "NP_09", participation),
    ("NP_10", "NP_10", organisation),
    ("NP_11", "NP_11", handshake),
    ("NP_12", "NP_12", public_support),
    ("NP_13", "NP_13", tax_relief),
    ("NP_14", "NP_14", green_finance),
    ("NP_15", "NP_15", fees),
    ("NP_16", "NP_16", counselling),
    ("NP_17", "NP_17", bin_with_leaf),
    ("NP_18", "NP_18", recycling_leaf),
)
