#!/usr/bin/env python3
"""Draws the program's pictures and writes them as XPM files into include/:
the main window's background and buttons, the measure pictures
(measure_pictures.py) and the enforcement-tool pictures (tool_pictures.py).

Run from anywhere: python3 tools/make_pictures.py [--preview DIR]
--preview also writes PNGs of the pictures, of all tiles side by side, of
the window as assembled (buttons over the background) and contact sheets of
the measure and tool pictures as the ranking windows lay them out, at 1:1
and enlarged three times, into DIR.
Needs only Pillow (Debian's python3-pil). The output is committed, so the build
never runs this; rerun it only to change the artwork. The drawing is seeded and
therefore reproducible byte for byte.
"""

import math
import os
import random
import sys
import tempfile

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
except ImportError:
    # A python3 from pyenv or a venv may shadow the system one that has Pillow.
    SYSTEM_PYTHON = "/usr/bin/python3"
    if (os.path.exists(SYSTEM_PYTHON)
            and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    raise

import measure_pictures as measure_pictures_module
import tool_pictures as tool_pictures_module

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "include")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
CAPTION_FONT = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")

SEED = 20260611

BG_W, BG_H = 925, 660
TILE_W, TILE_H = 200, 275
TILE_Y = 192
TILE_XS = (62, 262, 462, 662)
BAND_TOP = 192          # caption band of a tile starts here


# ---------------------------------------------------------------- helpers

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def clamp8(v):
    return max(0, min(255, int(round(v))))


def scale_rgb(c, k):
    return tuple(clamp8(v * k) for v in c)


def vertical_gradient(size, stops):
    """stops: list of (y, colour) with y in pixels, ascending."""
    w, h = size
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        if y <= stops[0][0]:
            c = stops[0][1]
        elif y >= stops[-1][0]:
            c = stops[-1][1]
        else:
            for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
                if y0 <= y <= y1:
                    t = (y - y0) / float(y1 - y0)
                    t = t * t * (3 - 2 * t)
                    c = mix(c0, c1, t)
                    break
        px[0, y] = c
    return col.resize((w, h), Image.NEAREST)


def noise_image(rng, size, cell):
    """Smooth value noise: random bytes on a coarse grid, scaled up."""
    w, h = size
    gw, gh = max(2, w // cell + 2), max(2, h // cell + 2)
    small = Image.frombytes("L", (gw, gh), rng.randbytes(gw * gh))
    return small.resize((gw * cell, gh * cell), Image.BICUBIC).crop((0, 0, w, h))


def stretch_blur(img, k):
    """Blur along the vertical only: squeeze rows together, then spread them."""
    w, h = img.size
    small = img.resize((w, max(1, h // k)), Image.BOX)
    return small.resize((w, h), Image.BICUBIC)


def screen(base, light):
    return ImageChops.screen(base, light)


# ---------------------------------------------------------------- background

SS = 2                              # supersampling of the street scene
CX, CY = 470.0 * SS, 318.0 * SS     # vanishing point
FOCAL = 640.0 * SS
CAM_H = 1.7
CAM_X = 0.4

FOG = (92, 88, 110)


def project(x, y, z, mirror=False):
    if mirror:
        y = -y
    return (CX + FOCAL * (x - CAM_X) / z, CY - FOCAL * (y - CAM_H) / z)


def haze(colour, z, strength=1.0):
    t = (1.0 - math.exp(-z / 90.0)) * strength
    return mix(colour, FOG, min(0.9, t))


class Street:
    """The scene as 3-D primitives, so it can be drawn once upright and once
    mirrored in the wet road."""

    def __init__(self, rng):
        self.buildings = []
        self.lamps = []
        self.cars = []
        for side in (-1, 1):
            z = 2.5
            while z < 320:
                depth = rng.uniform(9, 22)
                height = rng.uniform(10, 30) if z < 120 else rng.uniform(8, 22)
                setback = rng.choice((0.0, 0.0, 0.6, 1.2))
                base = rng.choice(((40, 44, 58), (46, 44, 54), (36, 42, 52),
                                   (52, 48, 56), (34, 38, 50)))
                self.buildings.append(dict(side=side, z0=z, z1=z + depth,
                                           h=height, x=side * (8.6 + setback),
                                           colour=base, seed=rng.getrandbits(32),
                                           shop=rng.random() < 0.45))
                z += depth + (rng.uniform(0.0, 2.5) if rng.random() < 0.25 else 0.0)
        for side in (-1, 1):
            z = 11.0 if side < 0 else 17.0
            while z < 260:
                self.lamps.append(dict(side=side, z=z))
                z += 24.0
        # one car driving away, one coming towards the viewer
        self.cars.append(dict(x=2.6, z=34.0, tail=True))
        self.cars.append(dict(x=-2.4, z=78.0, tail=False))

    # -- drawing

    def draw(self, img, light, lamp_light, mask, mirror):
        d = ImageDraw.Draw(img)
        dl = ImageDraw.Draw(light)
        dg = ImageDraw.Draw(lamp_light)
        dm = ImageDraw.Draw(mask) if mask is not None else None
        for b in sorted(self.buildings, key=lambda b: -b["z0"]):
            self._building(d, dl, dm, b, mirror)
        items = [("lamp", l["z"], l) for l in self.lamps] + \
                [("car", c["z"], c) for c in self.cars]
        for kind, _, it in sorted(items, key=lambda t: -t[1]):
            if kind == "lamp":
                self._lamp(d, dg, dm, it, mirror)
            else:
                self._car(d, dg, dm, it, mirror)

    def _quad(self, pts3, mirror):
        return [project(x, y, z, mirror) for x, y, z in pts3]

    def _building(self, d, dl, dm, b, mirror):
        rng = random.Random(b["seed"])
        x, z0, z1, h = b["x"], b["z0"], b["z1"], b["h"]
        side = b["side"]
        zm = (z0 + z1) / 2
        facade = haze(b["colour"], zm)
        front = haze(scale_rgb(b["colour"], 0.78), z0)
        outer = x + side * 40.0
        front_q = self._quad([(x, 0, z0), (outer, 0, z0), (outer, h, z0), (x, h, z0)], mirror)
        face_q = self._quad([(x, 0, z0), (x, 0, z1), (x, h, z1), (x, h, z0)], mirror)
        d.polygon(front_q, fill=front)
        d.polygon(face_q, fill=facade)
        # nearer walls hide the windows behind them from the glow as well
        dl.polygon(front_q, fill=(0, 0, 0))
        dl.polygon(face_q, fill=(0, 0, 0))
        if dm is not None:
            dm.polygon(front_q, fill=0)
            dm.polygon(face_q, fill=0)
        # roof edge: a thin lighter cornice catches the sky
        cornice = haze(scale_rgb(b["colour"], 1.35), zm)
        d.polygon(self._quad([(x, h - 0.35, z0), (x, h - 0.35, z1), (x, h, z1), (x, h, z0)],
                             mirror), fill=cornice)
        # windows on the street facade
        lit_share = rng.uniform(0.25, 0.55)
        warm = rng.random() < 0.8
        floor = 4.2
        while floor + 1.7 < h - 0.8:
            wz = z0 + 1.0
            while wz + 1.2 < z1 - 0.6:
                lit = rng.random() < lit_share
                if lit:
                    if warm or rng.random() < 0.7:
                        c = (255, clamp8(rng.uniform(170, 215)), clamp8(rng.uniform(95, 140)))
                    else:
                        c = (170, 200, 255)
                    k = rng.uniform(0.6, 1.0)
                    c = scale_rgb(c, k)
                    c = haze(c, wz, 0.55)
                else:
                    c = haze((58, 64, 84), wz)
                q = self._quad([(x, floor, wz), (x, floor, wz + 1.2),
                                (x, floor + 1.7, wz + 1.2), (x, floor + 1.7, wz)], mirror)
                d.polygon(q, fill=c)
                if lit:
                    dl.polygon(q, fill=scale_rgb(c, 0.55))
                wz += 2.9
            floor += 3.3
        # windows on the exposed front face
        fx0 = x + side * 1.5
        floor = 4.2
        while floor + 1.7 < h - 0.8:
            for i in range(4):
                wx0 = fx0 + side * i * 3.0
                lit = rng.random() < lit_share * 0.8
                c = scale_rgb((255, 190, 120), rng.uniform(0.5, 0.85)) if lit else (50, 55, 72)
                c = haze(c, z0, 0.6 if lit else 1.0)
                q = self._quad([(wx0, floor, z0), (wx0 + side * 1.3, floor, z0),
                                (wx0 + side * 1.3, floor + 1.7, z0), (wx0, floor + 1.7, z0)],
                               mirror)
                d.polygon(q, fill=c)
                if lit:
                    dl.polygon(q, fill=scale_rgb(c, 0.5))
            floor += 3.3
        # shop window at street level
        if b["shop"]:
            sz0, sz1 = z0 + 1.2, z1 - 1.2
            if sz1 - sz0 > 2:
                c = rng.choice(((255, 200, 130), (255, 215, 160), (210, 230, 255),
                                (255, 170, 110)))
                c = haze(scale_rgb(c, rng.uniform(0.5, 0.75)), zm, 0.5)
                q = self._quad([(x, 0.5, sz0), (x, 0.5, sz1), (x, 3.0, sz1), (x, 3.0, sz0)],
                               mirror)
                d.polygon(q, fill=c)
                dl.polygon(q, fill=scale_rgb(c, 0.45))
                awning = haze(scale_rgb(b["colour"], 0.6), zm)
                d.polygon(self._quad([(x, 3.0, sz0), (x, 3.0, sz1), (x, 3.5, sz1),
                                      (x, 3.5, sz0)], mirror), fill=awning)

    def _lamp(self, d, dl, dm, l, mirror):
        side, z = l["side"], l["z"]
        xp = side * 6.3
        top = 7.0
        arm = xp - side * 1.6
        post = haze((22, 24, 30), z, 0.8)
        w = max(1.0, FOCAL * 0.14 / z)
        p0 = project(xp, 0, z, mirror)
        p1 = project(xp, top, z, mirror)
        p2 = project(arm, top, z, mirror)
        d.line([p0, p1], fill=post, width=int(round(w)))
        d.line([p1, p2], fill=post, width=int(round(max(1.0, w * 0.7))))
        if dm is not None:
            dm.line([p0, p1], fill=0, width=int(round(w)))
        # lamp head
        hw = FOCAL * 0.45 / z
        hh = FOCAL * 0.16 / z
        hx, hy = p2
        d.ellipse([hx - hw, hy - hh * 0.3, hx + hw, hy + hh * 1.2], fill=post)
        bulb = (255, 226, 170)
        d.ellipse([hx - hw * 0.75, hy + hh * 0.3, hx + hw * 0.75, hy + hh * 1.1], fill=bulb)
        gr = FOCAL * 0.9 / z
        if mirror:
            # on wet asphalt a lamp shows as a long column of light
            dl.ellipse([hx - gr * 0.3, hy - gr * 2.0, hx + gr * 0.3, hy + gr * 5.0],
                       fill=(255, 190, 110))
        else:
            dl.ellipse([hx - gr, hy - gr * 0.7, hx + gr, hy + gr * 1.1], fill=(255, 196, 120))

    def _car(self, d, dl, dm, c, mirror):
        x, z = c["x"], c["z"]
        body = haze((20, 22, 28), z, 0.7)
        q = self._quad([(x - 0.9, 0.25, z), (x + 0.9, 0.25, z), (x + 0.9, 1.0, z),
                        (x - 0.9, 1.0, z)], mirror)
        d.polygon(q, fill=body)
        q2 = self._quad([(x - 0.7, 1.0, z), (x + 0.7, 1.0, z), (x + 0.55, 1.45, z),
                         (x - 0.55, 1.45, z)], mirror)
        d.polygon(q2, fill=body)
        if dm is not None:
            dm.polygon(q, fill=0)
            dm.polygon(q2, fill=0)
        r = FOCAL * 0.13 / z
        colour = (255, 40, 30) if c["tail"] else (255, 250, 225)
        glow = (255, 60, 40) if c["tail"] else (255, 235, 190)
        for dx in (-0.7, 0.7):
            px, py = project(x + dx, 0.75, z, mirror)
            d.ellipse([px - r, py - r * 0.7, px + r, py + r * 0.7], fill=colour)
            g = r * (5 if c["tail"] else 9)
            dl.ellipse([px - g, py - g * 0.6, px + g, py + g * 0.6], fill=glow)


def draw_ground(img, mask):
    """Road, pavements and markings, upright (the ground is its own mirror)."""
    d = ImageDraw.Draw(img)
    dm = ImageDraw.Draw(mask)
    w, h = img.size
    zfar, znear = 400.0, 2.0

    def strip(x0, x1, colour):
        q = [project(x0, 0, znear), project(x1, 0, znear),
             project(x1, 0, zfar), project(x0, 0, zfar)]
        d.polygon(q, fill=colour)
        dm.polygon(q, fill=255)

    strip(-60, 60, (40, 42, 50))                # pavements, far out
    strip(-5.2, 5.2, (30, 33, 41))              # asphalt
    for s in (-1, 1):                           # kerb stones
        strip(s * 5.2, s * 5.45, (70, 70, 78))
    # centre line dashes and the edge lines
    z = 4.0
    while z < 300:
        q = [project(-0.07, 0, z), project(0.07, 0, z),
             project(0.07, 0, z + 2.5), project(-0.07, 0, z + 2.5)]
        d.polygon(q, fill=haze((92, 92, 96), z, 0.8))
        z += 8.0
    for s in (-1, 1):
        q = [project(s * 4.8, 0, znear), project(s * 4.92, 0, znear),
             project(s * 4.92, 0, zfar), project(s * 4.8, 0, zfar)]
        d.polygon(q, fill=(120, 120, 118))
    # paving joints far from the road
    for i in range(1, 40):
        zz = 2.0 + i * 1.2 + (i * i) * 0.12
        for s in (-1, 1):
            d.line([project(s * 5.5, 0, zz), project(s * 9.0, 0, zz)],
                   fill=(48, 50, 58), width=1)


def draw_sky(rng, size):
    w, h = size
    sky = vertical_gradient(size, [
        (0, (16, 22, 40)),
        (int(0.22 * h), (34, 42, 70)),
        (int(0.40 * h), (78, 78, 108)),
        (int(CY - 30 * SS), (150, 116, 120)),
        (int(CY), (196, 142, 108)),
    ])
    # soft, heavy clouds
    clouds = noise_image(rng, size, 90 * SS).filter(ImageFilter.GaussianBlur(30 * SS))
    clouds2 = noise_image(rng, size, 28 * SS).filter(ImageFilter.GaussianBlur(8 * SS))
    clouds = ImageChops.blend(clouds, clouds2, 0.35)
    dark = ImageChops.multiply(sky, Image.new("RGB", size, (170, 170, 185)))
    light = screen(sky, Image.new("RGB", size, (40, 36, 44)))
    contrast = clouds.point(lambda v: clamp8((v - 128) * 3.0 + 128))
    return Image.composite(light, dark, contrast)


def flip_about_horizon(img):
    """Mirror an upright picture about the horizon line."""
    w, h = img.size
    out = Image.new(img.mode, (w, h))
    top = img.crop((0, 0, w, int(CY)))
    flipped = top.transpose(Image.FLIP_TOP_BOTTOM)
    rest = h - 2 * int(CY)
    if rest > 0:
        edge = img.crop((0, 0, w, 1)).resize((w, rest))
        out.paste(edge, (0, 2 * int(CY)))
    out.paste(flipped, (0, int(CY)))
    out.paste(top, (0, 0))
    return out


def ripple_rows(img, rng, amp_near, y_from):
    """Shift each row sideways a little, more near the viewer: rain-stirred water."""
    w, h = img.size
    src = img.copy()
    out = img.copy()
    phase = rng.uniform(0, 6.28)
    for y in range(int(y_from), h):
        t = (y - y_from) / float(h - y_from)
        amp = amp_near * (0.15 + 0.85 * t)
        off = amp * (0.7 * math.sin(y * 0.35 / SS + phase) +
                     0.5 * math.sin(y * 0.093 / SS + 2 * phase) +
                     0.3 * math.sin(y * 1.3 / SS)) + rng.uniform(-0.2, 0.2) * amp
        off = int(round(off))
        row = src.crop((0, y, w, y + 1))
        out.paste(row, (off, y))
    return out


def draw_rain(rng, size, light_map):
    w, h = size
    rain = Image.new("L", size, 0)
    d = ImageDraw.Draw(rain)
    slant = 0.16
    for _ in range(5200):
        x = rng.uniform(-80 * SS, w + 40 * SS)
        y = rng.uniform(-60 * SS, h)
        depth = rng.random()
        length = (10 + 34 * depth ** 2) * SS
        width = 1 if depth < 0.8 else 2
        v = int(40 + 100 * depth * rng.uniform(0.6, 1.0))
        d.line([(x, y), (x + slant * length, y + length)], fill=v, width=width)
    rain = rain.filter(ImageFilter.GaussianBlur(0.6 * SS))
    # a few drops right in front of the lens: big and out of focus
    near = Image.new("L", size, 0)
    dn = ImageDraw.Draw(near)
    for _ in range(70):
        x = rng.uniform(0, w)
        y = rng.uniform(-40 * SS, h)
        length = rng.uniform(60, 120) * SS
        dn.line([(x, y), (x + slant * length, y + length)], fill=int(rng.uniform(40, 80)),
                width=3 * SS)
    near = near.filter(ImageFilter.GaussianBlur(2.2 * SS))
    rain = ImageChops.add(rain, near)
    # drops shine where they cross light
    lit = light_map.convert("L").point(lambda v: clamp8(95 + v * 2.2))
    return ImageChops.multiply(rain, lit)


def draw_splashes(rng, size):
    w, h = size
    sp = Image.new("L", size, 0)
    d = ImageDraw.Draw(sp)
    for _ in range(450):
        # pick a ground point, denser near the viewer
        zz = 2.2 + 60 * rng.random() ** 2
        xx = rng.uniform(-9, 9)
        px, py = project(xx, 0, zz)
        if not (0 <= px < w and CY < py < h):
            continue
        r = FOCAL * rng.uniform(0.05, 0.16) / zz
        v = int(rng.uniform(20, 60))
        d.ellipse([px - r, py - r * 0.28, px + r, py + r * 0.28], outline=v,
                  width=max(1, int(SS * 0.8)))
        if rng.random() < 0.35:
            hgt = r * 0.9
            d.line([(px, py - hgt), (px, py)], fill=v, width=1)
    return sp.filter(ImageFilter.GaussianBlur(0.5 * SS))


def make_background(rng):
    size = (BG_W * SS, BG_H * SS)
    w, h = size
    sky = draw_sky(rng, size)

    street = Street(rng)
    black = (0, 0, 0)

    # upright scene
    scene = sky.copy()
    ground_mask = Image.new("L", size, 0)
    draw_ground(scene, ground_mask)
    ground_base = scene.copy()
    light = Image.new("RGB", size, black)
    lamps = Image.new("RGB", size, black)
    street.draw(scene, light, lamps, ground_mask, mirror=False)

    # mirrored scene, as the wet road sees it
    refl = flip_about_horizon(sky)
    refl_light = Image.new("RGB", size, black)
    refl_lamps = Image.new("RGB", size, black)
    street.draw(refl, refl_light, refl_lamps, None, mirror=True)
    refl = screen(refl, refl_light.filter(ImageFilter.GaussianBlur(3 * SS)))
    sharp = ripple_rows(refl.filter(ImageFilter.GaussianBlur(1.0 * SS)), rng, 2.0 * SS, CY)
    blurry = stretch_blur(ripple_rows(refl, rng, 5 * SS, CY), 14).filter(
        ImageFilter.GaussianBlur(2.5 * SS))
    puddles = noise_image(rng, size, 40 * SS).filter(ImageFilter.GaussianBlur(6 * SS))
    # puddles are flat: squash the noise so the pools lie on the road
    puddles = puddles.resize((w, h // 3), Image.BILINEAR).resize((w, h), Image.BICUBIC)
    puddles = puddles.point(lambda v: clamp8((v - 125) * 4))
    wet = Image.composite(sharp, blurry, puddles)
    # how much of the reflection shows: more at grazing angles (far away)
    fresnel = vertical_gradient(size, [(int(CY), (190, 190, 190)),
                                       (int(CY + 60 * SS), (150, 150, 150)),
                                       (h, (95, 95, 95))]).convert("L")
    fres_pud = ImageChops.lighter(fresnel, puddles.point(lambda v: clamp8(v * 0.75)))
    texture = noise_image(rng, size, 2).point(lambda v: clamp8(100 + (v - 128) * 0.35))
    asphalt = ImageChops.multiply(ground_base, Image.merge("RGB", (texture,) * 3))
    asphalt = ImageChops.add(asphalt, asphalt)
    road = Image.composite(wet, asphalt, fres_pud)
    # the long streaks of light on wet asphalt
    streak_src = ImageChops.add(refl_lamps, refl_light.point(lambda v: v // 2))
    streaks = stretch_blur(streak_src, 16).filter(ImageFilter.GaussianBlur(2 * SS))
    streaks = ripple_rows(streaks, rng, 3 * SS, CY)
    road = screen(road, streaks)
    road = screen(road, streaks)
    scene = Image.composite(road, scene, ground_mask)

    # glow around lights, then mist that thickens towards the horizon
    scene = screen(scene, light.filter(ImageFilter.GaussianBlur(3 * SS)))
    scene = screen(scene, lamps.filter(ImageFilter.GaussianBlur(5 * SS)))
    lamp_glow = lamps.filter(ImageFilter.GaussianBlur(24 * SS))
    scene = screen(scene, lamp_glow)
    mist = vertical_gradient(size, [(0, black), (int(CY - 140 * SS), black),
                                    (int(CY), (80, 80, 80)),
                                    (int(CY + 90 * SS), black)]).convert("L")
    scene = Image.composite(Image.new("RGB", size, FOG), scene, mist)

    # rain
    light_map = ImageChops.add(lamp_glow, lamp_glow).filter(ImageFilter.GaussianBlur(10 * SS))
    rain = draw_rain(rng, size, light_map)
    rain = ImageChops.add(rain, draw_splashes(rng, size))
    scene = screen(scene, Image.merge("RGB", (rain.point(lambda v: clamp8(v * 0.86)),
                                              rain.point(lambda v: clamp8(v * 0.92)),
                                              rain)))
    # gentle vignette
    vig = Image.new("L", size, 0)
    ImageDraw.Draw(vig).ellipse([-0.25 * w, -0.3 * h, 1.25 * w, 1.3 * h], fill=255)
    vig = vig.filter(ImageFilter.GaussianBlur(80 * SS)).point(lambda v: clamp8(150 + v * 0.42))
    scene = ImageChops.multiply(scene, Image.merge("RGB", (vig,) * 3))
    # dusk grade: deeper, bluer shadows and a little more contrast
    def curve(gamma, lift, gain):
        return [clamp8(255 * (lift + gain * (i / 255.0) ** gamma)) for i in range(256)]
    scene = scene.point(curve(1.18, 0.0, 1.05) + curve(1.12, 0.0, 1.03) + curve(1.0, 0.02, 1.0))
    return scene.resize((BG_W, BG_H), Image.LANCZOS)


# ---------------------------------------------------------------- buttons

TS = 4                  # supersampling of the pictograms
WHITE = (255, 255, 255)
SHADE = (214, 221, 232)  # the far limbs, so the figure reads in depth


class Pen:
    """Draws in tile pixels on a supersampled RGBA layer."""

    def __init__(self, size):
        self.img = Image.new("RGBA", (size[0] * TS, size[1] * TS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def pt(p):
        return (p[0] * TS, p[1] * TS)

    def circle(self, c, r, fill, outline=None, width=0):
        x, y = c
        self.d.ellipse([(x - r) * TS, (y - r) * TS, (x + r) * TS, (y + r) * TS], fill=fill,
                       outline=outline, width=int(width * TS))

    def ellipse(self, box, fill, outline=None, width=0):
        self.d.ellipse([v * TS for v in box], fill=fill, outline=outline, width=int(width * TS))

    def poly(self, pts, fill):
        self.d.polygon([self.pt(p) for p in pts], fill=fill)

    def rect(self, box, fill, radius=0):
        self.d.rounded_rectangle([v * TS for v in box], radius=radius * TS, fill=fill)

    def line(self, pts, width, fill):
        """A thick polyline with round ends and joints."""
        self.d.line([self.pt(p) for p in pts], fill=fill, width=int(round(width * TS)))
        for p in pts:
            self.circle(p, width / 2.0, fill)

    def capsule(self, a, b, wa, wb, fill):
        """A tapered limb: width wa at a, wb at b, rounded at both ends."""
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        px, py = -dy / n, dx / n
        self.poly([(a[0] + px * wa / 2, a[1] + py * wa / 2), (b[0] + px * wb / 2, b[1] + py * wb / 2),
                   (b[0] - px * wb / 2, b[1] - py * wb / 2), (a[0] - px * wa / 2, a[1] - py * wa / 2)],
                  fill)
        self.circle(a, wa / 2.0, fill)
        self.circle(b, wb / 2.0, fill)


def draw_figure(pen, j, hat=None):
    """A flat pictogram person. j holds the joints: neck (top of the body),
    hip, and the arms and legs as point lists from shoulder or hip outwards;
    the 'back' limbs are drawn behind the body in a shade."""
    neck, hip = j["neck"], j["hip"]
    dx, dy = neck[0] - hip[0], neck[1] - hip[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    top = (neck[0] - ux * 15, neck[1] - uy * 15)
    pen.line(j["back_leg"], 15, SHADE)
    pen.line(j["back_arm"], 12, SHADE)
    pen.capsule(top, hip, 30, 26, WHITE)
    pen.line(j["front_leg"], 15, WHITE)
    head = (neck[0] + ux * 19, neck[1] + uy * 19)
    pen.circle(head, 15, WHITE)
    pen.line(j["front_arm"], 12, WHITE)
    if hat:
        hx, hy = head
        pen.d.chord([(hx - 16) * TS, (hy - 19) * TS, (hx + 16) * TS, (hy + 11) * TS],
                    180, 360, fill=hat)
        pen.rect((hx - 20, hy - 6, hx + 20, hy - 2), hat, radius=1.5)
        pen.rect((hx - 2.2, hy - 19, hx + 2.2, hy - 7), scale_rgb(hat, 0.85), radius=1.5)
    return head


def gear_polygon(c, r_out, r_in, teeth, phase):
    pts = []
    steps = teeth * 4
    for i in range(steps):
        a0 = 2 * math.pi * i / steps + phase
        r = r_out if i % 4 in (1, 2) else r_in
        # taper the teeth a little
        da = (0.06 if i % 4 == 1 else -0.06 if i % 4 == 2 else 0.0) * (2 * math.pi / teeth)
        a = a0 + da
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


GEAR_BLUE = (38, 112, 220)
GEAR_DARK = (22, 74, 160)
QUESTION_BLUE = (34, 110, 228)


def draw_gear(pen, c, r, teeth, phase):
    pen.poly(gear_polygon(c, r, r * 0.8, teeth, phase), GEAR_BLUE)
    pen.circle(c, r * 0.58, scale_rgb(GEAR_BLUE, 1.15))
    pen.circle(c, r * 0.42, GEAR_BLUE)
    pen.circle(c, r * 0.2, GEAR_DARK)


def icon_question(pen):
    font = ImageFont.truetype(CAPTION_FONT, 150 * TS)
    l, t, r, b = font.getbbox("?")
    gx = 146 - (l + r) / 2.0 / TS
    gy = 177 - b / float(TS)
    for k in range(4, 0, -1):
        pen.d.text(((gx + k * 0.9) * TS, (gy + k * 0.9) * TS), "?", font=font,
                   fill=(20, 70, 160))
    pen.d.text((gx * TS, gy * TS), "?", font=font, fill=QUESTION_BLUE)
    # leaning with the elbow on the question mark, legs crossed, hand on the hip
    draw_figure(pen, dict(
        neck=(90, 68), hip=(74, 122),
        back_arm=[(86, 76), (60, 94), (72, 114)],
        front_arm=[(92, 76), (114, 88), (136, 80)],
        back_leg=[(73, 124), (68, 150), (64, 177)],
        front_leg=[(76, 124), (76, 150), (52, 175)],
    ))


def icon_drawing_board(pen):
    # board on an A-frame stand
    frame = (236, 240, 246)
    pen.line([(126, 118), (112, 178)], 6, SHADE)
    pen.line([(160, 118), (176, 178)], 6, SHADE)
    pen.line([(143, 118), (143, 178)], 6, frame)
    pen.poly([(104, 44), (190, 40), (186, 122), (100, 124)], (200, 208, 220))
    pen.poly([(108, 48), (186, 44), (182, 118), (104, 120)], WHITE)
    ink = (24, 92, 180)
    # a plan: a house outline with dimension lines
    pen.line([(118, 104), (118, 74), (140, 58), (162, 74), (162, 104), (118, 104)], 2.6, ink)
    pen.line([(132, 104), (132, 88), (146, 88), (146, 104)], 2.2, ink)
    pen.line([(116, 112), (166, 112)], 1.6, ink)
    pen.line([(116, 109), (116, 115)], 1.6, ink)
    pen.line([(166, 109), (166, 115)], 1.6, ink)
    pen.line([(172, 56), (172, 104)], 1.6, ink)
    draw_figure(pen, dict(
        neck=(62, 70), hip=(60, 122),
        back_arm=[(58, 74), (50, 98), (52, 120)],
        front_arm=[(66, 76), (86, 84), (104, 72)],
        back_leg=[(58, 124), (54, 150), (50, 177)],
        front_leg=[(62, 124), (70, 150), (74, 177)],
    ), hat=(255, 196, 28))
    pen.line([(102, 76), (110, 64)], 3.2, (255, 196, 28))


def icon_gears(pen):
    draw_gear(pen, (58, 56), 30, 10, 0.1)
    draw_gear(pen, (140, 96), 44, 14, 0.05)
    draw_gear(pen, (156, 162), 21, 8, 0.3)
    draw_figure(pen, dict(
        neck=(86, 72), hip=(74, 122),
        back_arm=[(84, 76), (102, 90), (114, 84)],
        front_arm=[(90, 78), (106, 98), (118, 104)],
        back_leg=[(72, 124), (60, 150), (44, 174)],
        front_leg=[(76, 124), (94, 148), (96, 177)],
    ))


BINDERS = ((34, 96, 190), (214, 64, 48), (250, 250, 250), (52, 146, 84), (64, 74, 96))


def icon_binders(pen):
    y = 177
    offsets = (0, 5, -3, 4, -1)
    for k, (c, dx) in enumerate(zip(BINDERS, offsets)):
        x0 = 110 + dx
        top = y - 15
        pen.rect((x0, top, x0 + 76, y), scale_rgb(c, 0.8), radius=2)
        pen.rect((x0, top, x0 + 73, y - 1.5), c, radius=2)
        label = (250, 250, 250) if c != (250, 250, 250) else (210, 216, 226)
        pen.rect((x0 + 10, top + 4, x0 + 40, top + 11), label, radius=1)
        pen.circle((x0 + 58, top + 7.5), 3.2, scale_rgb(c, 0.55))
        y = top - 0.5
    draw_figure(pen, dict(
        neck=(60, 70), hip=(56, 122),
        back_arm=[(56, 74), (46, 98), (50, 120)],
        front_arm=[(64, 76), (80, 96), (96, 92)],
        back_leg=[(54, 124), (50, 150), (46, 177)],
        front_leg=[(58, 124), (66, 150), (70, 177)],
    ))
    # magnifying glass held up to the binders
    hand = (96, 92)
    centre = (126, 62)
    pen.line([hand, (118, 70)], 6.5, (70, 62, 58))
    pen.circle(hand, 6, WHITE)
    pen.circle(centre, 21, (60, 66, 80))
    pen.circle(centre, 16.5, (206, 232, 250, 215))
    pen.d.arc([(centre[0] - 12) * TS, (centre[1] - 12) * TS, (centre[0] + 12) * TS,
               (centre[1] + 12) * TS], 200, 260, fill=(255, 255, 255, 230), width=3 * TS)


BUTTONS = (
    dict(n=1, caption=("Výběr", "opatření"), base=(52, 160, 74), strong=(30, 130, 54),
         icon=icon_question),
    dict(n=2, caption=("Dimenzování", "opatření"), base=(36, 112, 196), strong=(18, 84, 170),
         icon=icon_drawing_board),
    dict(n=3, caption=("Nástroje", "prosazování"), base=(208, 56, 48), strong=(178, 30, 28),
         icon=icon_gears),
    dict(n=4, caption=("Katalog", "opatření"), base=(234, 172, 20), strong=(220, 142, 0),
         icon=icon_binders),
)


def tinted(photo, base, strong):
    """The photograph in the button's colour: a duotone from a deep shade of
    it to a pale one."""
    lum = photo.convert("L")
    dark = mix(strong, (0, 0, 0), 0.55 if sum(base) < 400 else 0.42)
    light = mix(base, (255, 255, 255), 0.45)
    lut = []
    for ch in range(3):
        lut += [clamp8(lerp(dark[ch], light[ch], (i / 255.0) ** 0.85)) for i in range(256)]
    return Image.merge("RGB", (lum,) * 3).point(lut)


def icon_layer(button):
    pen = Pen((TILE_W, BAND_TOP))
    button["icon"](pen)
    icon = pen.img
    # a soft shadow behind the pictogram keeps it clear of the picture below
    alpha = icon.getchannel("A")
    shadow = Image.new("RGBA", icon.size, (0, 0, 0, 0))
    sh_alpha = alpha.filter(ImageFilter.GaussianBlur(3 * TS)).point(lambda v: v * 0.45)
    shadow.putalpha(ImageChops.offset(sh_alpha, TS, 2 * TS))
    # and a contact shadow on the ground
    ground = Image.new("L", icon.size, 0)
    ImageDraw.Draw(ground).ellipse([26 * TS, 171 * TS, 192 * TS, 184 * TS], fill=70)
    ground = ground.filter(ImageFilter.GaussianBlur(4 * TS))
    floor = Image.new("RGBA", icon.size, (0, 0, 0, 0))
    floor.putalpha(ground)
    out = Image.alpha_composite(floor, shadow)
    out = Image.alpha_composite(out, icon)
    return out.resize((TILE_W, BAND_TOP), Image.LANCZOS)


def draw_caption(img, lines, top, bottom, shadow):
    d = ImageDraw.Draw(img)
    size = 22
    font = ImageFont.truetype(CAPTION_FONT, size)
    while max(d.textlength(t, font=font) for t in lines) > TILE_W - 16:
        size -= 1
        font = ImageFont.truetype(CAPTION_FONT, size)
    asc, desc = font.getmetrics()
    step = size + 5
    block = step * (len(lines) - 1) + asc
    y = (top + bottom) / 2.0 - block / 2.0 - 1
    for t in lines:
        w = d.textlength(t, font=font)
        x = (TILE_W - w) / 2.0
        d.text((round(x) + 1, round(y) + 1), t, font=font, fill=shadow)
        d.text((round(x), round(y)), t, font=font, fill=WHITE)
        y += step


def make_tiles(background):
    tiles = {}
    for b, x in zip(BUTTONS, TILE_XS):
        icon = icon_layer(b)
        # normal: the rain picture in the button's colour above a caption band
        photo = background.crop((x, TILE_Y, x + TILE_W, TILE_Y + BAND_TOP))
        a = Image.new("RGB", (TILE_W, TILE_H), b["base"])
        a.paste(tinted(photo, b["base"], b["strong"]), (0, 0))
        a.paste(icon, (0, 0), icon)
        ImageDraw.Draw(a).line([(0, BAND_TOP), (TILE_W, BAND_TOP)],
                               fill=mix(b["base"], WHITE, 0.35))
        draw_caption(a, b["caption"], BAND_TOP, TILE_H, mix(b["strong"], (0, 0, 0), 0.45))
        # pressed: the whole tile in the stronger colour
        p = Image.new("RGB", (TILE_W, TILE_H), b["strong"])
        p.paste(icon, (0, 0), icon)
        draw_caption(p, b["caption"], BAND_TOP, TILE_H, mix(b["strong"], (0, 0, 0), 0.45))
        tiles["tlac_%da" % b["n"]] = a
        tiles["tlac_%db" % b["n"]] = p
    return tiles


# ---------------------------------------------------------------- XPM output

XPM_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"


def quantize(img, colours):
    return img.convert("RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                       dither=Image.Dither.FLOYDSTEINBERG)


# One character per pixel: printable ASCII without the quote, the backslash
# and the question mark (no trigraphs).
XPM_CHARS_1 = "".join(chr(c) for c in range(33, 127) if chr(c) not in '"\\?')


def write_xpm(pal_img, name, array=None, per_pixel=2):
    """Writes include/<name>.xpm declaring <array>_xpm (array defaults to name)."""
    w, h = pal_img.size
    used = sorted(set(pal_img.getdata()))
    palette = pal_img.getpalette()
    keys = {}
    for i, idx in enumerate(used):
        if per_pixel == 1:
            keys[idx] = XPM_CHARS_1[i]
        else:
            keys[idx] = XPM_CHARS[i // len(XPM_CHARS)] + XPM_CHARS[i % len(XPM_CHARS)]
    lines = ["/* XPM */",
             "static const char* const %s_xpm[] = {" % (array or name),
             '"%d %d %d %d",' % (w, h, len(used), per_pixel)]
    for idx in used:
        r, g, b = palette[idx * 3: idx * 3 + 3]
        lines.append('"%s c #%02X%02X%02X",' % (keys[idx], r, g, b))
    data = list(pal_img.getdata())
    for y in range(h):
        row = "".join(keys[v] for v in data[y * w:(y + 1) * w])
        lines.append('"%s"%s' % (row, "," if y < h - 1 else ""))
    lines.append("};")
    path = os.path.join(OUT_DIR, name + ".xpm")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return path


# ---------------------------------------------------------------- picture grids

GRID_BACKGROUND = (0xF6, 0xF5, 0xF4)   # wxSYS_COLOUR_INACTIVECAPTION under GTK
GRID_DX, GRID_DY = 120, 140
LABEL_FONT_PX = 16                      # bold 12 pt at 96 dpi


def contact_sheet(pictures, label="100 %"):
    """The pictures as the ranking windows show them: rows of six buttons
    with a bold score label under each."""
    margin = 20
    rows = (len(pictures) + 5) // 6
    sheet = Image.new("RGB", (margin * 2 + 5 * GRID_DX + 100, margin + rows * GRID_DY),
                      GRID_BACKGROUND)
    d = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(CAPTION_FONT, LABEL_FONT_PX)
    for k, pic in enumerate(pictures):
        x = margin + GRID_DX * (k % 6)
        y = margin + GRID_DY * (k // 6)
        sheet.paste(pic.convert("RGB"), (x, y))
        d.text((x, y + 100), label, font=font, fill=(0, 0, 0))
    return sheet


def save_sheet(sheet, preview, name):
    sheet.save(os.path.join(preview, name + ".png"))
    big = sheet.resize((sheet.size[0] * 3, sheet.size[1] * 3), Image.NEAREST)
    big.save(os.path.join(preview, name + "_3x.png"))


def measure_pictures():
    """The measure pictures, written with two characters per pixel."""
    out = []
    for file_name, array, draw in measure_pictures_module.MEASURES:
        pal = quantize(draw(), 255)
        write_xpm(pal, file_name, array)
        out.append(pal)
    return out


TOOL_COLOURS = (33, 88)     # the tool pictures' palette must stay in this range
TOOL_GREY_STEP = 5          # grey levels kept after antialiasing


def tool_pictures():
    """The tool pictures: grey levels only, one character per pixel."""
    out = []
    for file_name, array, draw in tool_pictures_module.TOOLS:
        grey = draw().convert("L").point(
            lambda v: min(255, TOOL_GREY_STEP * int(round(v / float(TOOL_GREY_STEP)))))
        pal = grey.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                           dither=Image.Dither.NONE)
        count = len(set(pal.getdata()))
        if not TOOL_COLOURS[0] <= count <= TOOL_COLOURS[1]:
            sys.exit("%s has %d colours; a tool picture needs %d to %d"
                     % (file_name, count, TOOL_COLOURS[0], TOOL_COLOURS[1]))
        write_xpm(pal, file_name, array, per_pixel=1)
        out.append(pal)
    return out


def main():
    preview = None
    if "--preview" in sys.argv:
        i = sys.argv.index("--preview")
        preview = sys.argv[i + 1] if i + 1 < len(sys.argv) else tempfile.gettempdir()
        os.makedirs(preview, exist_ok=True)
    rng = random.Random(SEED)
    bg = make_background(rng)
    bg_q = quantize(bg, 240)
    write_xpm(bg_q, "pozadi")
    shown = bg_q.convert("RGB")
    tiles = make_tiles(shown)
    quantized = {}
    for name in sorted(tiles):
        quantized[name] = quantize(tiles[name], 96)
        write_xpm(quantized[name], name)
    measures = measure_pictures()
    tools = tool_pictures()
    if preview:
        shown.save(os.path.join(preview, "pic_pozadi.png"))
        sheet = Image.new("RGB", (4 * TILE_W + 50, 2 * TILE_H + 30), (128, 128, 128))
        for i in range(4):
            for r, k in enumerate("ab"):
                sheet.paste(quantized["tlac_%d%s" % (i + 1, k)].convert("RGB"),
                            (10 + i * (TILE_W + 10), 10 + r * (TILE_H + 10)))
        sheet.save(os.path.join(preview, "pic_tiles.png"))
        window = shown.copy()
        for i, x in enumerate(TILE_XS):
            window.paste(quantized["tlac_%da" % (i + 1)].convert("RGB"), (x, TILE_Y))
        window.save(os.path.join(preview, "pic_window.png"))
        save_sheet(contact_sheet(measures), preview, "sheet_measures")
        save_sheet(contact_sheet(tools), preview, "sheet_tools")


if __name__ == "__main__":
    main()
