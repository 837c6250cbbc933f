"""Small drawing kit for the 100 x 100 pictures of measures and tools.

A Canvas is drawn at four times its size in picture pixels and scaled down at
the end, so every edge is antialiased. Shapes are plain data (polygons,
ellipses, rounded boxes, thick polylines) that can be filled, outlined,
moved and used as clip masks; one light from the upper left gives every
solid its darker lower right edge (`Canvas.solid`).
"""

import math

from PIL import Image, ImageChops, ImageDraw

SS = 4                      # supersampling factor
SIZE = 100                  # picture size in pixels
LIGHT = (-1.0, -1.0)        # the light falls from the upper left


# ---------------------------------------------------------------- geometry

def bezier(p0, p1, p2, p3, n=16):
    """Points of a cubic Bezier curve, both ends included."""
    pts = []
    for i in range(n + 1):
        t = i / float(n)
        u = 1 - t
        pts.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0]
                    + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1]
                    + t * t * t * p3[1]))
    return pts


def path(*segments):
    """Joins point lists, dropping a point that repeats the previous end."""
    out = []
    for seg in segments:
        for p in seg:
            if not out or abs(out[-1][0] - p[0]) > 1e-6 or abs(out[-1][1] - p[1]) > 1e-6:
                out.append(p)
    return out


def arc_points(c, r, a0, a1, n=24, ry=None):
    """Points on a circle (or ellipse with ry) from angle a0 to a1 in degrees,
    measured clockwise from the positive x axis as on screen."""
    ry = r if ry is None else ry
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def moved(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def rotated(pts, c, degrees):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    return [(c[0] + (x - c[0]) * ca - (y - c[1]) * sa,
             c[1] + (x - c[0]) * sa + (y - c[1]) * ca) for x, y in pts]


def mirrored(pts, axis_x):
    return [(2 * axis_x - x, y) for x, y in pts]


# ---------------------------------------------------------------- shapes

class Shape:
    """A set of primitives, each ('poly', pts), ('ellipse', box),
    ('rbox', box, radius) or ('line', pts, width)."""

    def __init__(self, *prims):
        self.prims = list(prims)

    def __add__(self, other):
        return Shape(*(self.prims + other.prims))

    def moved(self, dx, dy):
        out = []
        for p in self.prims:
            kind = p[0]
            if kind == "poly":
                out.append(("poly", moved(p[1], dx, dy)))
            elif kind == "line":
                out.append(("line", moved(p[1], dx, dy), p[2]))
            else:
                b = p[1]
                out.append((kind, (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy)) + p[2:])
        return Shape(*out)

    def paint(self, draw, value):
        for p in self.prims:
            kind = p[0]
            if kind == "poly":
                draw.polygon([(x * SS, y * SS) for x, y in p[1]], fill=value)
            elif kind == "ellipse":
                draw.ellipse([v * SS for v in p[1]], fill=value)
            elif kind == "rbox":
                draw.rounded_rectangle([v * SS for v in p[1]], radius=p[2] * SS, fill=value)
            elif kind == "line":
                stroke(draw, p[1], p[2], value)

    def trace(self, draw, width, value):
        """Draws the outline of every primitive."""
        w = max(1, int(round(width * SS)))
        for p in self.prims:
            kind = p[0]
            if kind == "poly":
                pts = p[1]
                stroke(draw, pts + [pts[0]], width, value)
            elif kind == "ellipse":
                x0, y0, x1, y1 = p[1]
                h = width / 2.0
                draw.ellipse([(x0 - h) * SS, (y0 - h) * SS, (x1 + h) * SS, (y1 + h) * SS],
                             outline=value, width=w)
            elif kind == "rbox":
                x0, y0, x1, y1 = p[1]
                h = width / 2.0
                draw.rounded_rectangle([(x0 - h) * SS, (y0 - h) * SS, (x1 + h) * SS,
                                        (y1 + h) * SS], radius=(p[2] + h) * SS,
                                       outline=value, width=w)
            elif kind == "line":
                pass


def stroke(draw, pts, width, value):
    """A thick polyline with round joints and ends."""
    w = width * SS
    sp = [(x * SS, y * SS) for x, y in pts]
    if len(sp) > 1:
        draw.line(sp, fill=value, width=max(1, int(round(w))), joint="curve")
    r = w / 2.0
    if r >= 1:
        for x, y in (sp[0], sp[-1]):
            draw.ellipse([x - r, y - r, x + r, y + r], fill=value)


def poly(pts):
    return Shape(("poly", list(pts)))


def ellipse(box):
    return Shape(("ellipse", tuple(box)))


def circle(c, r):
    return ellipse((c[0] - r, c[1] - r, c[0] + r, c[1] + r))


def box(b, radius=0.0):
    if radius <= 0:
        x0, y0, x1, y1 = b
        return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    return Shape(("rbox", tuple(b), radius))


def line(pts, width):
    return Shape(("line", list(pts), width))


# ---------------------------------------------------------------- canvas

class Canvas:
    """A picture under construction, in picture pixels, drawn supersampled."""

    def __init__(self, background, mode="RGB"):
        self.mode = mode
        self.img = Image.new(mode, (SIZE * SS, SIZE * SS), background)

    def mask(self, shape, clip=None):
        m = Image.new("L", self.img.size, 0)
        shape.paint(ImageDraw.Draw(m), 255)
        if clip is not None:
            m = ImageChops.multiply(m, clip)
        return m

    def fill(self, shape, colour, clip=None):
        self.img.paste(colour, (0, 0), self.mask(shape, clip))

    def paint(self, mask, colour):
        self.img.paste(colour, (0, 0), mask)

    def outline(self, shape, colour, width, clip=None):
        m = Image.new("L", self.img.size, 0)
        shape.trace(ImageDraw.Draw(m), width, 255)
        if clip is not None:
            m = ImageChops.multiply(m, clip)
        self.img.paste(colour, (0, 0), m)

    def solid(self, shape, colour, dark, ink=None, width=1.0, depth=1.6, light=None,
              clip=None):
        """A flat solid lit from the upper left: its lower right edge in the
        dark colour, optionally a lighter upper left edge and an outline."""
        m = self.mask(shape, clip)
        self.img.paste(dark, (0, 0), m)
        lit = ImageChops.multiply(m, self.mask(shape.moved(LIGHT[0] * depth,
                                                           LIGHT[1] * depth)))
        self.img.paste(colour, (0, 0), lit)
        if light is not None:
            inner = ImageChops.multiply(lit, self.mask(shape.moved(-LIGHT[0] * depth * 0.6,
                                                                   -LIGHT[1] * depth * 0.6)))
            self.img.paste(light, (0, 0), ImageChops.subtract(lit, inner))
        if ink is not None:
            self.outline(shape, ink, width, clip)
        return m

    def vertical_gradient(self, shape, top, bottom, y0, y1, clip=None):
        """Fills shape with a colour running from top at y0 to bottom at y1."""
        h = self.img.size[1]
        col = Image.new(self.mode, (1, h))
        px = col.load()
        for y in range(h):
            t = min(1.0, max(0.0, (y / float(SS) - y0) / float(y1 - y0)))
            if self.mode == "L":
                px[0, y] = int(round(top + (bottom - top) * t))
            else:
                px[0, y] = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
        grad = col.resize(self.img.size, Image.NEAREST)
        self.img.paste(grad, (0, 0), self.mask(shape, clip))

    def result(self):
        return self.img.resize((SIZE, SIZE), Image.LANCZOS)


def frame(img, colour):
    """The one-pixel frame every picture has, drawn sharp after scaling."""
    ImageDraw.Draw(img).rectangle([0, 0, img.size[0] - 1, img.size[1] - 1], outline=colour)
    return img
