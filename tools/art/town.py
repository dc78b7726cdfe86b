#!/usr/bin/env python3
"""Writes the town's pictures: buildings as front views sized to their blockers, scenery,
props and the ground tiles, all in the portraits' ink-and-flat-colour style.

A building's picture is drawn at U pixels per world unit, so its size is its blocker's.
Usage: python3 tools/art/town.py [CONTENT_DIR]
"""
import random

from svg import INK, document, ellipse, mix, path, poly, radial_gradient, rect, shade, \
    vertical_gradient
from svg import write_art

U = 48  # pixels per world unit

ADOBE = "#d8b684"
ADOBE_DARK = "#b8915e"
BRICK = "#b9714a"
WOOD = "#7a4b2a"
TURQUOISE = "#2f9aa0"
TILE_BLUE = "#2a5d9a"
GLASS = "#9cc7d8"


# ---------------------------------------------------------------- building parts

def adobe(x, y, w, h, color=ADOBE, seed=0):
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, color)]
    for row in range(int(h // 24)):
        yy = y + 24 * (row + 1)
        if yy < y + h - 4:
            out.append(path("M%g %g L%g %g" % (x + 4, yy, x + w - 4, yy), "none",
                            shade(color, 0.93), 2))
    for _ in range(int(w * h / 9000) + 1):
        cx, cy = x + rnd.uniform(20, w - 20), y + rnd.uniform(20, h - 20)
        out.append(ellipse(cx, cy, rnd.uniform(10, 26), rnd.uniform(5, 12), shade(color, 0.9),
                           None))
    return out


def parapet(x, y, w, color=ADOBE_DARK):
    out = [rect(x - 6, y - 14, w + 12, 16, color)]
    for i in range(int(w // 30)):
        out.append(rect(x + 6 + i * 30, y - 22, 16, 10, color, INK, 2))
    return out


def door(cx, bottom, w, h, color=WOOD):
    x, top = cx - w / 2, bottom - h
    arch = "M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (x, bottom, x, top + w / 2, cx, top - w / 6,
                                                     x + w, top + w / 2, x + w, bottom)
    out = [path(arch.replace("M%g" % x, "M%g" % (x - 8), 1), shade(ADOBE_DARK, 0.95))]
    out.append(path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
        x - 8, bottom, x - 8, top + w / 2, cx, top - w / 6 - 10, x + w + 8, top + w / 2,
        x + w + 8, bottom), shade(ADOBE_DARK, 0.95)))
    out.append(path(arch, color))
    out.append(path("M%g %g L%g %g" % (cx, top + 4, cx, bottom), "none", INK, 3))
    for s in (-1, 1):
        px = cx + s * w / 4
        out.append(rect(px - w / 8, top + w / 2, w / 4, h * 0.28, shade(color, 0.85), INK, 2))
        out.append(rect(px - w / 8, top + w / 2 + h * 0.34, w / 4, h * 0.28, shade(color, 0.85),
                        INK, 2))
        out.append(ellipse(cx + s * 8, top + h * 0.5, 4, 4, "#c9a24a", INK, 1.5))
    return out


def window(cx, cy, w, h, frame=WOOD, lit=False):
    x, y = cx - w / 2, cy - h / 2
    glass = "#ffd98a" if lit else GLASS
    out = [path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
        x - 6, y + h + 6, x - 6, y + w / 2, cx, y - w / 3 - 6, x + w + 6, y + w / 2, x + w + 6,
        y + h + 6), frame)]
    out.append(path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
        x, y + h, x, y + w / 2, cx, y - w / 3, x + w, y + w / 2, x + w, y + h), glass))
    out.append(path("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g" % (
        cx, y - w / 3 + 4, cx, y + h, x, y + h * 0.55, x + w, y + h * 0.55, x, y + h * 0.25 + w / 6,
        x + w, y + h * 0.25 + w / 6), "none", frame, 3))
    out.append(rect(x - 10, y + h + 4, w + 20, 8, shade(ADOBE_DARK, 0.9), INK, 2))
    return out


def awning(x, y, w, colors=("#c8342e", "#f2ead8")):
    out = []
    stripes = max(4, int(w // 28))
    sw = w / stripes
    for i in range(stripes):
        c = colors[i % 2]
        out.append(poly([(x + i * sw, y), (x + (i + 1) * sw, y), (x + (i + 1) * sw + 6, y + 40),
                         (x + i * sw + 6, y + 40)], c, None))
        out.append(path("M%g %g Q%g %g %g %g" % (x + i * sw + 6, y + 40, x + i * sw + 6 + sw / 2,
                                                 y + 54, x + (i + 1) * sw + 6, y + 40), c, None))
    out.append(path("M%g %g L%g %g L%g %g" % (x, y, x + w, y, x + w + 6, y + 40), "none", INK, 3))
    out.append(path("M%g %g L%g %g" % (x, y, x + 6, y + 40), "none", INK, 3))
    return out


def sign(cx, cy, w, h, icon):
    out = [rect(cx - w / 2, cy - h / 2, w, h, "#2d4a6a", INK, 3, rx=6),
           rect(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, "none", "#e8c15a", 2, rx=4)]
    out += icon(cx, cy, h * 0.6)
    return out


def icon_basket(cx, cy, s):
    return [path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - s * 0.7, cy - s * 0.1, cx + s * 0.7,
                                                    cy - s * 0.1, cx + s * 0.5, cy + s * 0.5,
                                                    cx - s * 0.5, cy + s * 0.5), "#c9913e"),
            ellipse(cx - s * 0.3, cy - s * 0.25, s * 0.22, s * 0.22, "#d83a2e"),
            ellipse(cx + s * 0.2, cy - s * 0.3, s * 0.22, s * 0.22, "#f29a2e"),
            ellipse(cx - s * 0.02, cy - s * 0.42, s * 0.2, s * 0.2, "#6aa83a")]


def icon_cup(cx, cy, s):
    return [path("M%g %g L%g %g Q%g %g %g %g Z" % (cx - s * 0.45, cy - s * 0.3, cx + s * 0.45,
                                                   cy - s * 0.3, cx, cy + s * 0.7, cx - s * 0.45,
                                                   cy - s * 0.3), "#f6e7c8"),
            path("M%g %g Q%g %g %g %g" % (cx - s * 0.2, cy - s * 0.5, cx, cy - s * 0.8, cx + s * 0.1,
                                          cy - s * 0.5), "none", "#f6e7c8", 3),
            ellipse(cx, cy - s * 0.22, s * 0.4, s * 0.08, "#a0442a", None)]


def icon_sandwich(cx, cy, s):
    return [path("M%g %g Q%g %g %g %g Z" % (cx - s * 0.8, cy, cx, cy - s * 0.9, cx + s * 0.8, cy),
                 "#e0a14a"),
            rect(cx - s * 0.8, cy, s * 1.6, s * 0.18, "#5aa83a", None),
            rect(cx - s * 0.8, cy + s * 0.18, s * 1.6, s * 0.2, "#a8532e", None),
            rect(cx - s * 0.8, cy + s * 0.38, s * 1.6, s * 0.2, "#e0a14a", INK, 2, rx=4)]


def icon_bag(cx, cy, s):
    return [rect(cx - s * 0.5, cy - s * 0.3, s, s * 0.85, "#e8c15a", INK, 2, rx=3),
            path("M%g %g Q%g %g %g %g" % (cx - s * 0.25, cy - s * 0.3, cx, cy - s * 0.8,
                                          cx + s * 0.25, cy - s * 0.3), "none", "#e8c15a", 3)]


def icon_key(cx, cy, s):
    return [ellipse(cx - s * 0.4, cy, s * 0.25, s * 0.25, "none", "#e8c15a", 5),
            path("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g" % (
                cx - s * 0.15, cy, cx + s * 0.7, cy, cx + s * 0.5, cy, cx + s * 0.5, cy + s * 0.25,
                cx + s * 0.7, cy, cx + s * 0.7, cy + s * 0.3), "none", "#e8c15a", 5)]


def icon_saw(cx, cy, s):
    return [poly([(cx - s * 0.8, cy - s * 0.2), (cx + s * 0.5, cy - s * 0.2),
                  (cx + s * 0.5, cy + s * 0.25), (cx - s * 0.8, cy + s * 0.1)], "#cfd3d6"),
            rect(cx + s * 0.45, cy - s * 0.35, s * 0.35, s * 0.6, "#a0602e", INK, 2, rx=4)]


def dome(cx, base, r, color=TURQUOISE):
    out = [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx - r, base, cx - r, base - r * 1.3, cx, base - r * 1.5, cx + r, base - r * 1.3, cx + r,
        base), color)]
    for k in (-0.5, 0, 0.5):
        out.append(path("M%g %g Q%g %g %g %g" % (cx + k * r * 1.6, base, cx + k * r * 1.1,
                                                 base - r * 1.1, cx, base - r * 1.5), "none",
                        shade(color, 0.8), 2))
    out.append(path("M%g %g L%g %g" % (cx, base - r * 1.5, cx, base - r * 1.85), "none", "#c9a24a",
                    4))
    out.append(rect(cx - r - 6, base - 6, 2 * r + 12, 12, ADOBE_DARK))
    return out


def windcatcher(cx, base, w, h, color=ADOBE):
    out = adobe(cx - w / 2, base - h, w, h, color, seed=int(cx))
    for i in range(3):
        sx = cx - w / 2 + w * (i + 0.5) / 3
        out.append(rect(sx - 5, base - h + 14, 10, h * 0.5, "#4a3526", None))
    out += parapet(cx - w / 2, base - h, w)
    return out


def tile_frieze(x, y, w, h=18):
    out = [rect(x, y, w, h, TILE_BLUE)]
    for i in range(int(w // 20)):
        out.append(poly([(x + i * 20 + 10, y + 2), (x + i * 20 + 18, y + h / 2),
                         (x + i * 20 + 10, y + h - 2), (x + i * 20 + 2, y + h / 2)], "#e8d9a8",
                        None))
    return out


def crate(x, bottom, w, h, fruit):
    out = [rect(x, bottom - h, w, h, "#b0834a")]
    out.append(path("M%g %g L%g %g" % (x, bottom - h / 2, x + w, bottom - h / 2), "none", INK, 2))
    for i in range(int(w // 14)):
        out.append(ellipse(x + 8 + i * 14, bottom - h - 4, 8, 8, fruit, INK, 2))
    return out


# ---------------------------------------------------------------- buildings

def grocery():
    w, h = 11 * U, 6 * U
    p = adobe(0, 60, w, h - 60, seed=1) + parapet(0, 60, w)
    p.append(rect(60, 170, w - 120, h - 170, "#3b2a20"))  # the open shop front
    p += [rect(60 + i * 70, 190, 60, 40, "#6b4a2a", None) for i in range(6)]
    for i, f in enumerate(("#d83a2e", "#f29a2e", "#6aa83a", "#e8c23a", "#8a3a8a", "#d83a2e")):
        p += crate(70 + i * 68, h - 6, 58, 40, f)
    p += crate(80, h - 54, 90, 30, "#f29a2e") + crate(w - 180, h - 54, 90, 30, "#6aa83a")
    p += awning(40, 128, w - 80, ("#2f7a4f", "#f2ead8"))
    p += sign(w / 2, 94, 180, 56, icon_basket)
    return document(w, h, p)


def fastfood():
    w, h = 10 * U, 6 * U
    p = [rect(0, 60, w, h - 60, "#f1ece0")]
    for i in range(int(w // 30)):
        p.append(rect(i * 30, h - 60, 30, 60, "#c8342e" if i % 2 else "#f1ece0", INK, 2))
    p += parapet(0, 60, w, "#c8342e")
    p.append(rect(40, 160, w - 200, 130, "#ffe0a0"))  # the lit counter window
    p.append(rect(40, 250, w - 200, 40, "#b0b6bc"))
    p += [ellipse(80 + i * 60, 244, 16, 10, c, INK, 2) for i, c in
          enumerate(("#e0a14a", "#c8342e", "#5aa83a", "#e0a14a", "#c8342e"))]
    p += door(w - 90, h - 60, 80, 170, "#9a3a2e")
    p += awning(20, 128, w - 40, ("#e0a52e", "#c8342e"))
    p += sign(w / 2, 92, 200, 58, icon_sandwich)
    return document(w, h, p)


def shop():
    w, h = 8 * U, 6 * U
    p = adobe(0, 60, w, h - 60, "#d4ae7c", seed=3) + parapet(0, 60, w)
    p.append(rect(40, 150, w - 80, 150, "#3f6e8a"))
    for i in range(8):
        p.append(path("M%g %g L%g %g" % (40, 160 + i * 18, w - 40, 160 + i * 18), "none",
                      "#335a72", 3))
    p.append(rect(70, 200, w - 140, 100, "#ffe9b0"))  # the display under a half-raised shutter
    for i in range(5):
        p.append(rect(84 + i * 50, 240, 30, 50, ("#c8342e", "#e8c15a", "#5aa83a", "#2a5d9a",
                                                  "#e0a14a")[i], INK, 2, rx=4))
    p += sign(w / 2, 100, 160, 56, icon_bag)
    return document(w, h, p)


def teahouse():
    w, h = 11 * U, 6 * U
    p = adobe(0, 40, w, h - 40, "#cfa874", seed=4) + parapet(0, 40, w)
    p += tile_frieze(0, 56, w)
    for i in range(3):
        cx = w * (i + 0.5) / 3
        p.append(path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
            cx - 60, h, cx - 60, 160, cx, 96, cx + 60, 160, cx + 60, h),
            "#ffd98a" if i == 1 else "#5a3a26"))
        if i != 1:
            p += window(cx, 200, 60, 70, lit=True)
    p += sign(w / 2, 128, 120, 44, icon_cup)
    # the wooden bench with its rug in front
    p.append(rect(40, h - 56, 170, 16, "#8a5a32"))
    p.append(rect(40, h - 62, 170, 10, "#a0302a", INK, 2))
    p += [rect(46 + i * 150, h - 40, 12, 40, "#6a4226") for i in range(2)]
    p.append(rect(w - 210, h - 56, 170, 16, "#8a5a32"))
    p.append(rect(w - 210, h - 62, 170, 10, "#a0302a", INK, 2))
    p += [rect(w - 204 + i * 150, h - 40, 12, 40, "#6a4226") for i in range(2)]
    return document(w, h, p)


def home():
    w, h = 12 * U, 7 * U
    p = [ellipse(w * 0.72, 110, 110, 90, "#5f8f3a"), ellipse(w * 0.62, 80, 70, 60, "#6fa048"),
         rect(w * 0.7 - 10, 150, 20, 80, "#6a4226")]  # the yard's tree over the wall
    p += windcatcher(120, 140, 90, 120)
    p += adobe(0, 130, w, h - 130, seed=5) + parapet(0, 130, w)
    p += door(w * 0.45, h, 110, 190, "#6b3f22")
    p += window(w * 0.8, 230, 70, 80)
    p += window(120, 230, 60, 70)
    p.append(path("M%g %g l10 -8 l-6 -10" % (w * 0.45 + 70, h - 120), "none", INK, 2))
    p += [ellipse(w * 0.2 + i * 40, h - 14, 16, 14, "#b5532e") for i in range(2)]  # pots
    return document(w, h, p)


def icon_bread(cx, cy, s):
    return [ellipse(cx, cy, s * 0.8, s * 0.4, "#e0b06a"),
            path("M%g %g L%g %g M%g %g L%g %g" % (cx - s * 0.4, cy - s * 0.1, cx + s * 0.4,
                                                  cy - s * 0.1, cx - s * 0.4, cy + s * 0.12,
                                                  cx + s * 0.4, cy + s * 0.12), "none",
                 "#b07a3a", 3)]


def bakery():
    w, h = 8 * U, 6 * U
    p = adobe(0, 60, w, h - 60, "#d6b07c", seed=8) + parapet(0, 60, w)
    p.append(rect(40, 150, w - 80, h - 150, "#3b2a20"))
    p.append(path("M120 %g Q%g 190 %g %g Z" % (h, w / 2, w - 120, h), "#e8702a"))  # the oven
    p.append(path("M150 %g Q%g 220 %g %g Z" % (h, w / 2, w - 150, h), "#ffc04a", None))
    for i in range(4):
        p.append(ellipse(80 + i * 76, 176, 32, 12, "#e0b06a"))
    p += sign(w / 2, 102, 150, 52, icon_bread)
    return document(w, h, p)


def workshop():
    w, h = 9 * U, 5 * U
    p = adobe(0, 40, w, h - 40, "#d0a878", seed=6) + parapet(0, 40, w)
    p.append(rect(50, 120, 200, h - 120, "#4a3526"))
    for i in range(6):  # planks leaning in the doorway and by the wall
        x = 60 + i * 30
        p.append(poly([(x, h), (x + 22, h), (x + 40, 130), (x + 18, 130)], "#c89a5a", INK, 2))
    p.append(poly([(300, h), (320, h), (350, 110), (330, 110)], "#c89a5a", INK, 2))
    p.append(poly([(340, h), (360, h), (380, 120), (360, 120)], "#b8894a", INK, 2))
    p += sign(w - 90, 90, 110, 44, icon_saw)
    return document(w, h, p)


def locksmith():
    w, h = 7 * U, 5 * U
    p = adobe(0, 40, w, h - 40, "#c9a070", seed=7) + parapet(0, 40, w)
    p.append(rect(40, 130, w - 80, h - 130, "#3b2a20"))
    for i in range(5):
        p += [ellipse(70 + i * 45, 160, 10, 10, "none", "#d8c07a", 4),
              path("M%g 170 L%g 200" % (70 + i * 45, 70 + i * 45), "none", "#d8c07a", 4)]
    p.append(rect(50, h - 70, w - 100, 20, "#7a4b2a"))
    p += sign(w / 2, 88, 120, 44, icon_key)
    return document(w, h, p)


def house(seed, w_units, h_units, color, upper=False, domed=False, balcony=False):
    w, h = w_units * U, h_units * U
    rnd = random.Random(seed)
    top = 40 + (60 if domed else 0)
    p = []
    if domed:
        p += dome(w * 0.7, top + 10, 60, rnd.choice((TURQUOISE, "#c8a060")))
    p += adobe(0, top, w, h - top, color, seed=seed) + parapet(0, top, w)
    p += door(w * rnd.uniform(0.25, 0.35), h, 80, 150, rnd.choice((WOOD, "#5a3a2a", "#3f5a6a")))
    p += window(w * 0.72, h - 96, 56, 60)
    if upper:
        p += window(w * 0.3, top + 56, 46, 44)
        p += window(w * 0.72, top + 56, 46, 44)
    if balcony:
        p.append(rect(w * 0.55, top + 110, w * 0.35, 10, WOOD))
        for i in range(7):
            p.append(path("M%g %g L%g %g" % (w * 0.56 + i * w * 0.05, top + 120, w * 0.56 +
                                              i * w * 0.05, top + 150), "none", WOOD, 3))
        p.append(rect(w * 0.55, top + 150, w * 0.35, 8, WOOD))
    return document(w, h, p)


def aal_house():
    w, h = 15 * U, 10 * U
    stone = "#8a7a68"
    p = [poly([(w * 0.15, 150), (w * 0.3, 40), (w * 0.45, 150)], "#5a4a40")]  # broken tower
    p += [rect(w * 0.2, 90, w * 0.2, 80, "#6f6052")]
    p += adobe(0, 140, w, h - 140, stone, seed=9)
    p.append(poly([(-6, 130), (w * 0.3, 140), (w * 0.35, 120), (w * 0.6, 138), (w * 0.7, 126),
                   (w + 6, 140), (w + 6, 156), (-6, 156)], "#5e5046"))
    for cx in (w * 0.18, w * 0.82):  # boarded windows
        p += window(cx, 300, 80, 110, "#4a3a30")
        p.append(rect(cx - 50, 300, 100, 14, "#7a6048", INK, 2,
                      extra=' transform="rotate(-12 %g %g)"' % (cx, 307)))
        p.append(rect(cx - 50, 330, 100, 14, "#7a6048", INK, 2,
                      extra=' transform="rotate(10 %g %g)"' % (cx, 337)))
    p += window(w * 0.5, 230, 70, 80, "#4a3a30")
    p.append(rect(w * 0.5 - 110, h - 250, 220, 250, "#2a2220"))  # the yard's dark gateway
    p.append(path("M%g %g Q%g %g %g %g" % (w * 0.5 - 110, h - 250, w * 0.5, h - 330,
                                          w * 0.5 + 110, h - 250), "#2a2220"))
    for x0, y0 in ((w * 0.08, 200), (w * 0.66, 260), (w * 0.9, 380)):  # cracks
        p.append(path("M%g %g l18 30 l-10 26 l22 34" % (x0, y0), "none", "#3a2e28", 3))
    for i in range(6):  # dead vines
        x = 30 + i * 130
        p.append(path("M%g %g Q%g %g %g %g" % (x, h, x + 30, h - 120, x - 10, h - 220), "none",
                      "#4a3a2a", 4))
    return document(w, h, p)


def wall(seed, w_units=10, h_units=2.5, color=ADOBE):
    w, h = int(w_units * U), int(h_units * U)
    return document(w, h, adobe(0, 20, w, h - 20, color, seed) + parapet(0, 20, w))


def gate(open_):
    w, h = 221, 250  # the haunted house's gateway
    iron = "#3a3430"
    p = []
    if open_:
        p.append(rect(0, 20, w, h - 20, "#1e1816"))
        p.append(poly([(0, 20), (30, 40), (30, h - 10), (0, h)], iron))
        p.append(poly([(w, 20), (w - 30, 40), (w - 30, h - 10), (w, h)], iron))
    else:
        for s in (0, 1):
            x = s * w / 2
            p.append(rect(x + 4, 30, w / 2 - 8, h - 30, "#5a4434"))
            for i in range(4):
                p.append(path("M%g %g L%g %g" % (x + 14 + i * 20, 34, x + 14 + i * 20, h - 4),
                              "none", iron, 5))
            p.append(rect(x + 4, 80, w / 2 - 8, 10, iron, None))
            p.append(rect(x + 4, h - 50, w / 2 - 8, 10, iron, None))
        p.append(rect(w / 2 - 14, h / 2, 28, 34, "#8a7a50", INK, 3))  # the padlock
        p.append(path("M%g %g Q%g %g %g %g" % (w / 2 - 8, h / 2, w / 2, h / 2 - 22, w / 2 + 8,
                                              h / 2), "none", "#8a7a50", 5))
    p.append(path("M0 30 Q%g -10 %g 30" % (w / 2, w), "none", iron, 8))
    return document(w, h, p)


# ---------------------------------------------------------------- scenery

def plane_tree():
    w, h = 240, 320
    p = [path("M108 320 L112 190 Q96 150 80 140 M118 200 Q140 150 170 130", "none", "#6a4a32", 12),
         rect(104, 190, 28, 130, "#6a4a32")]
    for cx, cy, r, c in ((120, 110, 90, "#4f7f34"), (70, 140, 56, "#5f8f3a"),
                         (170, 140, 60, "#5f8f3a"), (110, 70, 60, "#6fa048"),
                         (150, 100, 44, "#7ab050")):
        p.append(ellipse(cx, cy, r, r * 0.85, c))
    p += [ellipse(90 + i * 30, 100 + (i % 2) * 30, 6, 6, "#8cc060", None) for i in range(4)]
    return document(w, h, p)


def cypress():
    w, h = 90, 300
    p = [rect(40, 260, 12, 40, "#5a3e2a"),
         path("M45 6 Q80 100 72 200 Q66 270 45 274 Q24 270 18 200 Q10 100 45 6 Z", "#2f5a34"),
         path("M45 40 Q60 120 56 220", "none", "#3f7044", 4)]
    return document(w, h, p)


def dead_tree():
    w, h = 200, 300
    p = [path("M100 300 L104 160 L70 100 L50 40 M104 170 L140 110 L170 70 M76 110 L30 90 "
              "M140 110 L150 50 M104 160 L110 80 L96 20", "none", "#3a2e28", 12)]
    return document(w, h, p)


def garden_wall():
    w, h = 528, 70
    return document(w, h, adobe(0, 14, w, h - 14, "#cdb58c", 43) + parapet(0, 14, w))


def bush():
    w, h = 140, 90
    p = [ellipse(40, 60, 36, 30, "#4f7f34"), ellipse(100, 58, 38, 32, "#4f7f34"),
         ellipse(70, 40, 40, 34, "#5f8f3a"),
         ellipse(60, 30, 6, 6, "#e8c15a", None), ellipse(95, 45, 6, 6, "#d85a6a", None)]
    return document(w, h, p)


def lamp_post():
    w, h = 60, 300
    p = [rect(26, 70, 8, 220, "#2f3236"), rect(18, 286, 24, 14, "#2f3236"),
         poly([(14, 40), (46, 40), (40, 76), (20, 76)], "#f6d98a"),
         path("M10 40 L50 40 L30 18 Z", "#2f3236"), path("M30 18 L30 8", "none", "#2f3236", 4)]
    return document(w, h, p)


def bench():
    w, h = 180, 80
    p = [rect(10, 20, 160, 14, "#8a5a32"), rect(10, 44, 160, 14, "#8a5a32"),
         rect(20, 58, 10, 22, "#3a3430"), rect(150, 58, 10, 22, "#3a3430"),
         rect(20, 30, 10, 20, "#3a3430"), rect(150, 30, 10, 20, "#3a3430")]
    return document(w, h, p)


def cart():
    w, h = 200, 130
    p = [rect(20, 50, 160, 40, "#9a6a3a"), path("M180 60 L200 40", "none", "#6a4226", 6)]
    p += [ellipse(40 + i * 18, 46 - (i % 2) * 8, 10, 10, c) for i, c in
          enumerate(("#d83a2e", "#f29a2e", "#d83a2e", "#6aa83a", "#f29a2e", "#d83a2e",
                     "#6aa83a", "#f29a2e"))]
    p += [ellipse(60, 104, 24, 24, "#4a3526"), ellipse(60, 104, 6, 6, "#c9a24a"),
          ellipse(140, 104, 24, 24, "#4a3526"), ellipse(140, 104, 6, 6, "#c9a24a")]
    return document(w, h, p)


def pots():
    w, h = 160, 100
    p = [path("M20 100 Q0 60 30 40 L50 40 Q80 60 60 100 Z", "#b5532e"),
         path("M80 100 Q70 40 100 20 L120 20 Q150 40 140 100 Z", "#c86a3a"),
         path("M96 20 L124 20", "none", INK, 5),
         ellipse(40, 30, 20, 14, "#5f8f3a")]
    return document(w, h, p)


def crates():
    w, h = 150, 110
    p = [rect(10, 50, 70, 60, "#b0834a"), rect(80, 60, 60, 50, "#a0733a"),
         rect(30, 0, 60, 50, "#b0834a"),
         path("M10 50 L80 110 M80 50 L10 110 M30 0 L90 50", "none", shade("#b0834a", 0.7), 3)]
    return document(w, h, p)


def fountain():
    w, h = 6 * U, int(3.2 * U)
    defs = vertical_gradient("water", "#bfe6f2", "#4a9ac0")
    p = [path("M20 %g L20 %g Q%g %g %g %g L%g %g Z" % (h, h - 60, w / 2, h - 90, w - 20, h - 60,
                                                       w - 20, h), "#c9b48e"),
         ellipse(w / 2, h - 60, w / 2 - 20, 24, "url(#water)"),
         rect(w / 2 - 16, 60, 32, h - 110, "#c9b48e"),
         ellipse(w / 2, 60, 50, 14, "#c9b48e"),
         path("M%g 52 Q%g 0 %g 56 M%g 52 Q%g 0 %g 56" % (w / 2, w / 2 - 60, w / 2 - 80, w / 2,
                                                        w / 2 + 60, w / 2 + 80), "none",
              "#8fd0ea", 6),
         path("M%g 40 L%g 10" % (w / 2, w / 2), "none", "#bfe6f2", 8)]
    p += tile_frieze(24, h - 40, w - 48, 16)
    return document(w, h, p, defs)


def gravestone(kind):
    w, h = 90, 110
    if kind == 0:
        p = [path("M10 110 L10 40 Q45 0 80 40 L80 110 Z", "#b8b2a6"),
             path("M30 60 L60 60 M30 76 L60 76", "none", "#7a746a", 4)]
    else:  # a slab on the ground with a small headstone
        p = [poly([(4, 110), (86, 110), (76, 80), (14, 80)], "#a8a296"),
             path("M30 80 L30 44 Q45 30 60 44 L60 80 Z", "#b8b2a6"),
             path("M36 96 L54 96", "none", "#7a746a", 3)]
    p.append(ellipse(45, 106, 40, 6, "#7a6a50", None))
    return document(w, h, p)


def mountains():
    w, h = 1600, 300
    p = [poly([(0, 300), (160, 120), (300, 200), (460, 60), (640, 190), (820, 90), (1000, 210),
               (1180, 70), (1380, 180), (1600, 110), (1600, 300)], "#9aa6b8", None),
         poly([(0, 300), (220, 180), (420, 240), (600, 150), (860, 250), (1080, 170),
               (1300, 240), (1600, 190), (1600, 300)], "#b4b9c0", None),
         poly([(440, 84), (460, 60), (490, 92), (470, 88)], "#f2f2f2", None),
         poly([(1160, 96), (1180, 70), (1210, 100), (1190, 94)], "#f2f2f2", None)]
    return document(w, h, p)


def skyline(seed):
    w, h = 1200, 200
    rnd = random.Random(seed)
    p = []
    x = 0
    while x < w:
        bw, bh = rnd.randint(80, 170), rnd.randint(60, 130)
        p.append(rect(x, h - bh, bw, bh, "#c9ad86", None))
        if rnd.random() < 0.25:
            p.append(path("M%g %g Q%g %g %g %g Z" % (x + 20, h - bh, x + bw / 2, h - bh - 70,
                                                     x + bw - 20, h - bh), "#6aa8ac", None))
        elif rnd.random() < 0.3:
            p.append(rect(x + bw / 2 - 14, h - bh - 50, 28, 50, "#bfa27a", None))
        for i in range(int(bw // 40)):
            p.append(rect(x + 14 + i * 40, h - bh + 24, 12, 18, "#8a7458", None))
        x += bw
    if seed % 2:
        p.append(rect(600, 20, 26, 180, "#bfa27a", None))  # a minaret
        p.append(rect(592, 40, 42, 14, "#6aa8ac", None))
    return document(w, h, p)


def cloud():
    w, h = 300, 120
    p = [ellipse(90, 80, 70, 36, "#ffffff", None, extra=' opacity="0.9"'),
         ellipse(160, 60, 80, 50, "#ffffff", None, extra=' opacity="0.9"'),
         ellipse(230, 84, 60, 30, "#ffffff", None, extra=' opacity="0.9"')]
    return document(w, h, p)


def quest_marker():
    """A glowing ring of light with a star over the place a quest waits."""
    w, h = 160, 200
    defs = vertical_gradient("beam", "#ffe27a", "#ffb52e", 0, 0.7)
    p = [rect(50, 20, 60, 170, "url(#beam)", None),
         poly([(80, 0), (92, 30), (124, 32), (98, 52), (108, 84), (80, 64), (52, 84), (62, 52),
               (36, 32), (68, 30)], "#ffd23a", INK, 4)]
    return document(w, h, p, defs)


def arrow():
    w, h = 120, 96
    defs = vertical_gradient("gold", "#ffe27a", "#f0a020")
    p = [path("M8 36 H62 V10 L112 48 L62 86 V60 H8 Z", "url(#gold)", INK, 5),
         path("M16 42 H66 V26", "none", "#fff6c8", 4)]
    return document(w, h, p, defs)


# ---------------------------------------------------------------- ground tiles (seamless)

def tile_dirt():
    s = 512
    rnd = random.Random(11)
    p = [rect(0, 0, s, s, "#c8b088", None)]
    for _ in range(70):
        x, y = rnd.uniform(0, s), rnd.uniform(0, s)
        for dx in (-s, 0, s):
            for dy in (-s, 0, s):
                if -40 < x + dx < s + 40 and -40 < y + dy < s + 40:
                    p.append(ellipse(x + dx, y + dy, rnd.uniform(20, 60) if _ < 20 else 5,
                                     rnd.uniform(10, 30) if _ < 20 else 4,
                                     "#bea47a" if _ < 20 else "#a89070", None))
    return document(s, s, p)


def tile_cobbles():
    s = 256
    rnd = random.Random(12)
    p = [rect(0, 0, s, s, "#6e655a", None)]
    rows = 8
    for r in range(rows):
        y = r * s / rows
        off = (r % 2) * 16
        for c in range(9):
            x = c * 32 - off
            tone = rnd.choice(("#9a8f80", "#a89c8a", "#8f8474", "#b0a390"))
            p.append(rect(x + 2, y + 2, 28, s / rows - 4, tone, "#5e564c", 1.5, rx=7))
    return document(s, s, p)


def tile_bricks():
    s = 256
    p = [rect(0, 0, s, s, "#9a5a3a", None)]
    for r in range(8):
        y = r * 32
        for c in range(5):
            x = c * 64 - (r % 2) * 32
            p.append(rect(x + 2, y + 2, 60, 28, "#c07a52" if (r + c) % 3 else "#b06a44",
                          "#8a4a2e", 1.5))
    return document(s, s, p)


def tile_grass():
    s = 256
    rnd = random.Random(13)
    p = [rect(0, 0, s, s, "#7aa04a", None)]
    for _ in range(160):
        x, y = rnd.uniform(4, s - 4), rnd.uniform(6, s - 2)
        p.append(path("M%g %g l%g -8" % (x, y, rnd.uniform(-3, 3)), "none",
                      rnd.choice(("#5f8a3a", "#8ab85a", "#6a9440")), 2))
    for _ in range(6):
        p.append(ellipse(rnd.uniform(10, s - 10), rnd.uniform(10, s - 10), 3, 3,
                         rnd.choice(("#f2f2e8", "#e8c15a")), None))
    return document(s, s, p)


def tile_flagstones():
    s = 256
    p = [rect(0, 0, s, s, "#a8a090", None)]
    for r in range(4):
        for c in range(4):
            tone = ("#d8cfbc", "#cdc3ae", "#e0d8c6")[(r * 3 + c) % 3]
            p.append(rect(c * 64 + 2, r * 64 + 2, 60, 60, tone, "#948a78", 2, rx=3))
    p += [ellipse(128, 128, 20, 20, TURQUOISE, "#948a78", 2)]
    return document(s, s, p)


def tile_yard():
    s = 256
    p = [rect(0, 0, s, s, "#b7704a", None)]
    for r in range(4):
        for c in range(4):
            p.append(rect(c * 64 + 2, r * 64 + 2, 60, 60, "#d08a5c" if (r + c) % 2 else "#c98050",
                          "#9a5a38", 2))
            p.append(poly([(c * 64 + 32, r * 64 + 14), (c * 64 + 50, r * 64 + 32),
                           (c * 64 + 32, r * 64 + 50), (c * 64 + 14, r * 64 + 32)], "#e8c8a0",
                          None))
    return document(s, s, p)


def tile_floor():
    s = 256
    p = [rect(0, 0, s, s, "#8a5a36", None)]
    for r in range(8):
        p.append(rect(0, r * 32 + 1, s, 30, "#a06a40" if r % 2 else "#966238", "#6a4226", 1.5))
        x = (r * 97) % s
        p.append(path("M%g %g L%g %g" % (x, r * 32 + 1, x, r * 32 + 31), "none", "#6a4226", 2))
    return document(s, s, p)


def carpet():
    s = 512
    p = [rect(0, 0, s, s, "#8a1e22", None), rect(20, 20, s - 40, s - 40, "#1f3a6a", None),
         rect(44, 44, s - 88, s - 88, "#a8262a", None)]
    for i in range(12):
        x = 30 + i * 40
        for y in (10, s - 30):
            p.append(poly([(x, y + 10), (x + 10, y), (x + 20, y + 10), (x + 10, y + 20)],
                          "#e8c15a", None))
    p.append(poly([(s / 2, 90), (s - 90, s / 2), (s / 2, s - 90), (90, s / 2)], "#1f3a6a", None))
    p.append(poly([(s / 2, 150), (s - 150, s / 2), (s / 2, s - 150), (150, s / 2)], "#e8c15a",
                  None))
    p.append(ellipse(s / 2, s / 2, 50, 50, "#a8262a", None))
    for cx, cy in ((90, 90), (s - 90, 90), (90, s - 90), (s - 90, s - 90)):
        p.append(ellipse(cx, cy, 26, 26, "#e8c15a", None))
    return document(s, s, p)


def pool():
    w, h = 512, 512
    defs = vertical_gradient("water", "#5ab8d8", "#2a7aa8")
    p = [rect(0, 0, w, h, "#3a7a8a", None), rect(24, 24, w - 48, h - 48, "url(#water)", None)]
    for i in range(6):
        p.append(path("M%g %g q20 -10 40 0 t40 0" % (60 + (i % 3) * 140, 120 + i * 50), "none",
                      "#bfe6f2", 4))
    p.append(ellipse(150, 200, 18, 12, "#f29a2e", None))  # goldfish
    p.append(ellipse(330, 340, 18, 12, "#f29a2e", None))
    return document(w, h, p, defs)


# ---------------------------------------------------------------- the home

def yard_facade():
    w, h = 26 * U, 9 * U
    p = adobe(0, 80, w, h - 80, "#d8b07a", seed=21) + parapet(0, 80, w)
    p += tile_frieze(0, 96, w)
    # the arched porch in the middle, with its columns
    p.append(path("M%g %g L%g 250 Q%g 150 %g 250 L%g %g Z" % (w / 2 - 170, h, w / 2 - 170, w / 2,
                                                              w / 2 + 170, w / 2 + 170, h),
                  "#6a4a34"))
    for cx in (w / 2 - 110, w / 2, w / 2 + 110):
        p.append(rect(cx - 12, 250, 24, h - 250, "#c89a66"))
    p += window(w / 2 - 55, 330, 60, 90, lit=False) + window(w / 2 + 55, 330, 60, 90, lit=False)
    for cx in (180, 420, w - 420, w - 180):
        p += window(cx, 300, 80, 110)
    p += door(300, h, 90, 170) + door(w - 300, h, 90, 170)
    return document(w, h, p)


def room_wall():
    w, h = 24 * U, 8 * U
    p = [rect(0, 0, w, h, "#e6d2aa"), rect(0, h - 60, w, 60, "#c8a070")]
    p += tile_frieze(0, h - 78, w)
    for cx in (200, w - 200):  # niches
        p.append(path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
            cx - 60, 300, cx - 60, 160, cx, 100, cx + 60, 160, cx + 60, 300), "#c8ae84"))
        p.append(ellipse(cx - 20, 290, 16, 14, "#2a5d9a"))
        p.append(path("M%g 300 L%g 256 L%g 256 L%g 300 Z" % (cx + 6, cx + 12, cx + 36, cx + 42),
                      "#c8b05a"))
    # the coloured glass of the sash window
    p.append(rect(w / 2 - 170, 70, 340, 230, WOOD))
    colors = ("#d83a2e", "#2a5d9a", "#e8c15a", "#3a9a5a")
    for r in range(4):
        for c in range(6):
            p.append(rect(w / 2 - 160 + c * 54, 80 + r * 54, 50, 50, colors[(r + c) % 4], None,
                          extra=' opacity="0.85"'))
    p.append(path("M%g 190 L%g 190" % (w / 2 - 170, w / 2 + 170), "none", WOOD, 6))
    return document(w, h, p)


def room_side():
    w, h = 24 * U, 8 * U
    p = [rect(0, 0, w, h, "#e6d2aa", None), rect(0, h - 60, w, 60, "#c8a070")]
    p += tile_frieze(0, h - 78, w)
    return document(w, h, p)


def room_upper():
    """The top of the wall under the ceiling's wooden beams."""
    w, h = 24 * U, 8 * U
    p = [rect(0, 0, w, h, "#e0caa0")]
    for i in range(int(w // 90) + 1):
        p.append(rect(i * 90, 0, 30, h, "#7a4b2a"))
    p.append(rect(0, h - 30, w, 30, "#6a4226"))
    return document(w, h, p)


def cushions():
    w, h = 300, 90
    p = [rect(0, 40, w, 50, "#8a1e22", rx=10),
         rect(20, 6, 70, 50, "#c8a040", rx=18), rect(115, 6, 70, 50, "#2a5d9a", rx=18),
         rect(210, 6, 70, 50, "#c8a040", rx=18)]
    return document(w, h, p)


def samovar():
    w, h = 90, 150
    p = [path("M20 140 L70 140 L60 120 L30 120 Z", "#b08a3a"),
         path("M18 120 Q10 60 30 40 L60 40 Q80 60 72 120 Z", "#d8b04a"),
         rect(34, 20, 22, 20, "#b08a3a"), ellipse(45, 14, 16, 10, "#f2f2e8"),
         path("M72 90 L88 96", "none", INK, 4), ellipse(32, 70, 8, 14, "#f2e6a0", None)]
    return document(w, h, p)


ART = {
    "buildings/grocery": grocery, "buildings/fastfood": fastfood, "buildings/shop": shop,
    "buildings/teahouse": teahouse, "buildings/home": home, "buildings/workshop": workshop,
    "buildings/locksmith": locksmith, "buildings/bakery": bakery, "buildings/aal_house": aal_house,
    "buildings/house_a": lambda: house(31, 8, 5, "#d8b684"),
    "buildings/house_b": lambda: house(32, 10, 7, "#d2aa78", upper=True, balcony=True),
    "buildings/house_c": lambda: house(33, 9, 6, "#dcc090", domed=True),
    "buildings/house_d": lambda: house(34, 8, 6, "#c9a070", upper=True),
    "buildings/wall": lambda: wall(41), "buildings/wall_low": lambda: wall(42, 10, 1.4, "#cdb58c"),
    "buildings/yard": yard_facade, "buildings/room": room_wall,
    "buildings/room_side": room_side, "buildings/room_upper": room_upper,
    "props/gate_closed": lambda: gate(False), "props/gate_open": lambda: gate(True),
    "scenery/plane_tree": plane_tree, "scenery/cypress": cypress, "scenery/dead_tree": dead_tree,
    "scenery/bush": bush, "scenery/garden_wall": garden_wall, "scenery/lamp_post": lamp_post, "scenery/bench": bench,
    "scenery/cart": cart, "scenery/pots": pots, "scenery/crates": crates,
    "scenery/fountain": fountain, "scenery/grave_1": lambda: gravestone(0),
    "scenery/grave_2": lambda: gravestone(1), "scenery/mountains": mountains,
    "scenery/skyline_1": lambda: skyline(1), "scenery/skyline_2": lambda: skyline(2),
    "scenery/cloud": cloud, "scenery/cushions": cushions, "scenery/samovar": samovar,
    "ui/quest_marker": quest_marker, "ui/quest_arrow": arrow,
    "ground/dirt": tile_dirt, "ground/cobbles": tile_cobbles, "ground/bricks": tile_bricks,
    "ground/grass": tile_grass, "ground/flagstones": tile_flagstones, "ground/yard": tile_yard,
    "ground/floor": tile_floor, "ground/carpet": carpet, "ground/pool": pool,
}


if __name__ == "__main__":
    write_art(ART)
