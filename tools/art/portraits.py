#!/usr/bin/env python3
"""Writes the dialogue portraits: for each speaker one SVG per expression (and one with the
eyes shut, for blinking) under content/art/portraits/NAME/, and the figure file
content/portraits/NAME_SkeletonData.json that lists them.

Every face is drawn from the same parts (head, hair, brows, eyes, mouth, clothes) so the
cast shares one style; a speaker is a set of choices. The "1-" expressions hold the lantern.
Usage: python3 tools/art/portraits.py [CONTENT_DIR]
"""
import json
import pathlib
import sys

INK = "#2b211c"
W, H = 500, 700
CX, CY = 250, 200  # centre of the face

EXPRESSIONS = ["adi", "asabani", "narahat", "khande", "tajob", "tars"]
LANTERN_EXPRESSIONS = ["adi", "asabani", "narahat", "khande", "tajob"]

CAST = {
    # A young man home from the city: dark hair, stubble, an olive jacket.
    "rahim": dict(skin="#e5b48f", hair="short", hairc="#2e2420", facial="stubble",
                  iris="#5a3b22", clothes="jacket", cloth="#5f6e3b", shirt="#efe9dc"),
    # The carpenter father: greying hair, moustache, a work vest, a pencil on his ear.
    "rahmat": dict(skin="#d9a47e", hair="receding", hairc="#8d8a86", facial="moustache",
                   facialc="#7d7a76", iris="#4a3322", clothes="vest", cloth="#7a5534",
                   shirt="#8aa0b4", age=2, pencil=True),
    # The timid friend: thin face, big eyes, a flat cap and a striped sweater.
    "rajab": dict(skin="#eec09a", hair="cap", hairc="#3a2a20", capc="#56606e",
                  iris="#6b4a2a", clothes="stripes", cloth="#b8563a", shirt="#e9d9b8",
                  narrow=True, eyes=1.12),
    # The grocer: bald with a white fringe, a big white moustache, a green apron.
    "mashRamezoon": dict(skin="#d8a07a", hair="bald", hairc="#e6e2da", facial="bigmoustache",
                         facialc="#eeebe4", iris="#3d2a1c", clothes="apron", cloth="#2f6b4f",
                         shirt="#f2efe6", age=2, round=True),
    # The cheerful gossip: curly hair, round red cheeks, a loud checked shirt.
    "hasanKhole": dict(skin="#e2aa80", hair="curly", hairc="#3b2b22", facial="none",
                       iris="#4a3322", clothes="checks", cloth="#c23b3b", shirt="#f0c64a",
                       round=True, cheeks=True, age=1),
    # The midwife: an older woman in a black chador, reading glasses.
    "khaleHana": dict(skin="#e0ab86", hair="chador", hairc="#1f1d24", scarfc="#6a3a5a",
                      iris="#3d2a1c", clothes="chador", cloth="#1f1d24", shirt="#6a3a5a",
                      age=2, glasses="half", female=True),
    # The sister: a young woman expecting a baby, a light scarf with flowers.
    "nazaninIstade-final": dict(skin="#efc3a0", hair="scarf", hairc="#3a2620",
                                scarfc="#4f9aa8", iris="#4e3a26", clothes="dress",
                                cloth="#a9455e", shirt="#f3dfc6", female=True, flowers=True),
    # Her husband, back from work away: neat hair, a short beard, a denim jacket.
    "reza": dict(skin="#d9a67f", hair="neat", hairc="#231b18", facial="shortbeard",
                 facialc="#2a201b", iris="#3a2616", clothes="jacket", cloth="#3f5f86",
                 shirt="#dfe4ea"),
    # The shopkeeper: glasses, a black moustache, a waistcoat with a pen.
    "mozafar": dict(skin="#e0ad88", hair="side", hairc="#2b2522", facial="moustache",
                    facialc="#241e1b", iris="#3d2a1c", clothes="waistcoat", cloth="#3a3a48",
                    shirt="#f1f1ec", age=1, glasses="round", pen=True),
    # The locksmith: a thick brown beard, a cap, a leather jacket, a ring of keys.
    "hashem": dict(skin="#cf9a72", hair="cap", hairc="#4a3224", capc="#6b4a30",
                   facial="fullbeard", facialc="#5a3c28", iris="#3a2616", clothes="leather",
                   cloth="#6e4a32", shirt="#cdbb9a", age=1, keys=True),
    # The old graveyard keeper: a long white beard, a white skullcap, a dark coat, beads.
    "mashGhorbon": dict(skin="#cf9c78", hair="skullcap", hairc="#ecebe6", facial="longbeard",
                        facialc="#efeee9", iris="#3a2a20", clothes="coat", cloth="#4a4036",
                        shirt="#ddd5c4", age=3, beads=True),
    # The apprentice: a boy with messy hair and a yellow hooded top.
    "saeed": dict(skin="#ecba92", hair="messy", hairc="#3a2618", facial="none", iris="#5a3b22",
                  clothes="hoodie", cloth="#e0a52e", shirt="#f7e7b0", young=True, eyes=1.08),
    # The fast-food owner: round face, thick moustache, a paper cap and a white jacket.
    "felafeli": dict(skin="#d9a078", hair="papercap", hairc="#2a201b", facial="thickmoustache",
                     facialc="#231b17", iris="#3a2616", clothes="chef", cloth="#f4f2ec",
                     shirt="#c8342e", round=True, cheeks=True, age=1),
}


def shade(color, f):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    c = [max(0, min(255, int(v * f))) for v in c]
    return "#%02x%02x%02x" % tuple(c)


def path(d, fill="none", stroke=INK, width=5, extra=""):
    s = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (
        stroke, width) if stroke else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, extra)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=5, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (stroke, width) if stroke else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        cx, cy, rx, ry, fill, s, extra)


def face_width(p):
    return 100 if p.get("round") else (84 if p.get("narrow") else 92)


# ---------------------------------------------------------------- body and clothes

def shoulder_curve():
    """Points of the left shoulder's outline, from the neck down to the hem."""
    pts = []
    for i in range(41):
        t = i / 40
        x = (1 - t) ** 2 * 170 + 2 * (1 - t) * t * 60 + t * t * 44
        y = (1 - t) ** 2 * 346 + 2 * (1 - t) * t * 372 + t * t * 470
        pts.append((x, y))
    return pts + [(30, 700)]


def left_edge(y):
    pts = shoulder_curve()
    if y <= pts[0][1]:
        return pts[0][0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return 30


def top_edge(x):
    """Height of the shoulders' outline above a point of the chest."""
    if x > 250:
        x = 500 - x
    pts = shoulder_curve()
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x1 <= x <= x0:
            return y0 + (y1 - y0) * (x0 - x) / (x0 - x1)
    return 346


def band(y0, y1, fill):
    return path("M%g %g L%g %g L%g %g L%g %g Z" % (left_edge(y0), y0, 500 - left_edge(y0), y0,
                                                 500 - left_edge(y1), y1, left_edge(y1), y1),
                fill, None)


def body(p):
    c, s = p["cloth"], p["shirt"]
    out = []
    shoulders = "M30 700 L44 470 Q60 372 170 346 L330 346 Q440 372 456 470 L470 700 Z"
    kind = p["clothes"]
    if kind == "chador":
        out.append(path("M20 700 Q40 420 110 300 Q150 90 250 70 Q350 90 390 300 "
                        "Q460 420 480 700 Z", c))
        out.append(path("M120 700 Q150 560 250 540 Q350 560 380 700", "none",
                        shade(c, 1.6), 4))
        return out
    out.append(path(shoulders, c))
    if kind in ("jacket", "leather", "coat", "waistcoat", "vest"):
        out.append(path("M205 346 L250 470 L295 346 Z", s))  # shirt in the opening
        out.append(path("M205 346 L180 420 L230 440 L250 480", "none", INK, 5))
        out.append(path("M295 346 L320 420 L270 440 L250 480", "none", INK, 5))
        out.append(path("M250 480 L250 700", "none", shade(c, 0.7), 5))
        if kind in ("vest", "waistcoat"):
            out.append(path("M44 470 Q60 372 170 346 L200 346 L170 700 L30 700 Z", s))
            out.append(path("M456 470 Q440 372 330 346 L300 346 L330 700 L470 700 Z", s))
            for y in (520, 580, 640):
                out.append(ellipse(256, y, 6, 6, shade(c, 1.5), INK, 3))
        if kind == "coat":
            out.append(path("M150 700 Q170 560 200 420", "none", shade(c, 0.75), 5))
            out.append(path("M350 700 Q330 560 300 420", "none", shade(c, 0.75), 5))
        if kind == "leather":
            out.append(path("M120 520 L190 520", "none", shade(c, 0.7), 5))
    elif kind == "apron":
        out.append(path("M200 346 L250 380 L300 346 Z", s))
        out.append(path("M150 470 L350 470 L370 700 L130 700 Z", c, INK, 5))
        out.append(path("M44 470 Q60 372 170 346 L200 346 L160 470 L44 470 Z", s))
        out.append(path("M456 470 Q440 372 330 346 L300 346 L340 470 L456 470 Z", s))
        out.append(path("M175 470 L205 350 M325 470 L295 350", "none", c, 14))
        out.append(path("M200 540 L300 540 L300 600 L200 600 Z", shade(c, 1.3), INK, 4))
    elif kind == "stripes":
        for y in range(392, 700, 48):
            out.append(band(y, y + 16, s))
        out.append(path(shoulders, "none"))
        out.append(path("M200 346 Q250 392 300 346", s, INK, 5))
    elif kind == "checks":
        for x in range(65, 460, 50):
            out.append(path("M%d %g L%d 700" % (x, top_edge(x) + 6, x), "none", shade(c, 0.72),
                            10, ' stroke-linecap="butt"'))
        for y in range(420, 700, 50):
            out.append(band(y - 5, y + 5, shade(c, 0.72)))
        out.append(path(shoulders, "none"))
        out.append(path("M205 346 L250 420 L295 346", "none", INK, 5))
        out.append(path("M205 346 L190 400 L235 395 Z M295 346 L310 400 L265 395 Z", s))
    elif kind == "dress":
        out.append(path("M195 346 Q250 420 305 346 Z", s))
        for x, y in ((120, 480), (330, 520), (220, 600), (390, 640), (90, 640)):
            out.append(ellipse(x, y, 12, 12, shade(s, 0.95), INK, 3))
    elif kind == "hoodie":
        out.append(path("M150 350 Q250 430 350 350 Q330 400 250 410 Q170 400 150 350 Z",
                        shade(c, 0.85)))
        out.append(path("M225 410 L220 480 M275 410 L280 480", "none", s, 5))
        out.append(path("M170 560 L330 560 L345 640 L155 640 Z", shade(c, 0.9), INK, 4))
    elif kind == "chef":
        out.append(path("M200 346 L250 400 L300 346 Q290 380 250 410 Q210 380 200 346 Z", s))
        out.append(path("M250 410 L300 700", "none", shade(c, 0.8), 5))
        for y in (460, 540, 620):
            out.append(ellipse(236 + (y - 460) * 0.18, y, 6, 6, "#d9d4c8", INK, 3))
            out.append(ellipse(300 + (y - 460) * 0.18, y, 6, 6, "#d9d4c8", INK, 3))
    if p.get("pen"):
        out.append(path("M340 400 L352 460", "none", "#2f55a0", 8))
    if p.get("keys"):
        out.append(ellipse(150, 560, 22, 22, "none", "#b9b3a6", 6))
        out.append(path("M140 580 L132 625 M160 582 L166 630 M150 584 L150 636", "none",
                        "#b9b3a6", 7))
    if p.get("beads"):
        for i in range(9):
            out.append(ellipse(150 + i * 7, 520 + (i - 4) ** 2 * 3, 6, 6, "#7a2f2a", INK, 2))
    return out


def neck(p):
    skin = p["skin"]
    return [path("M212 280 L212 352 Q250 372 288 352 L288 280 Z", skin),
            path("M212 330 Q250 350 288 330", "none", shade(skin, 0.82), 6)]


# ---------------------------------------------------------------- head

def head(p, expr):
    skin = p["skin"]
    fw = face_width(p)
    out = []
    if p["hair"] not in ("chador", "scarf"):
        out.append(ellipse(CX - fw - 2, CY + 18, 18, 26, skin))
        out.append(ellipse(CX + fw + 2, CY + 18, 18, 26, skin))
    jaw = 124 if not p.get("round") else 118
    d = ("M{l} {y0} Q{l} {top} {cx} {top} Q{r} {top} {r} {y0} Q{r2} {jy} {cx} {chin} "
         "Q{l2} {jy} {l} {y0} Z").format(l=CX - fw, r=CX + fw, y0=CY + 10, top=CY - 118,
                                          cx=CX, r2=CX + fw - 10, l2=CX - fw + 10,
                                          jy=CY + jaw - 10, chin=CY + jaw)
    tint = skin
    if expr == "tars":
        tint = shade(skin, 0.93)
    out.append(path(d, tint))
    # a shaded side to give the face some depth
    out.append(path("M{r} {y0} Q{r2} {jy} {cx} {chin} Q{c2} {j2} {r3} {y1} Z".format(
        r=CX + fw - 4, y0=CY - 10, r2=CX + fw - 12, jy=CY + jaw - 14, cx=CX + 10,
        chin=CY + jaw - 4, c2=CX + fw - 30, j2=CY + jaw - 40, r3=CX + fw - 22, y1=CY + 10),
        shade(skin, 0.9), None))
    if expr == "tars":
        out.append(path(d, "#6f8fd0", None, extra=' opacity="0.16"'))
        for i in range(4):
            x = CX - 50 + i * 32
            out.append(path("M%d %d L%d %d" % (x, CY - 100, x, CY - 70), "none", "#7a8fc0", 5))
    age = p.get("age", 0)
    if age >= 1:
        out.append(path("M%d %d Q%d %d %d %d" % (CX - 44, CY - 70, CX, CY - 78, CX + 44, CY - 70),
                        "none", shade(skin, 0.72), 3))
    if age >= 2:
        out.append(path("M%d %d Q%d %d %d %d" % (CX - 36, CY - 56, CX, CY - 63, CX + 36, CY - 56),
                        "none", shade(skin, 0.72), 3))
        for s in (-1, 1):
            out.append(path("M%d %d L%d %d M%d %d L%d %d" % (
                CX + s * 70, CY - 4, CX + s * 82, CY - 10, CX + s * 70, CY + 4, CX + s * 83,
                CY + 4), "none", shade(skin, 0.72), 3))
    if age >= 1:
        for s in (-1, 1):
            out.append(path("M%d %d Q%d %d %d %d" % (CX + s * 34, CY + 40, CX + s * 46, CY + 62,
                                                     CX + s * 40, CY + 82),
                            "none", shade(skin, 0.75), 3))
    return out


def hair_back(p):
    c = p["hairc"]
    kind = p["hair"]
    if kind == "scarf":
        sc = p["scarfc"]
        out = [path("M120 330 Q100 170 150 110 Q200 60 250 60 Q300 60 350 110 Q400 170 380 330 "
                    "Q320 380 250 376 Q180 380 120 330 Z", sc)]
        return out
    if kind == "chador":
        return []
    if kind == "curly":
        return [ellipse(CX, CY - 50, 128, 110, c)]
    return []


def sideburns(fw, c):
    return [path("M{a} 215 C{b} 185 {b} 160 {d} 140 L{e} 140 C{f} 160 {g} 185 {h} 215 Z".format(
        a=CX + s * (fw + 3), b=CX + s * (fw + 5), d=CX + s * (fw - 6), e=CX + s * (fw - 30),
        f=CX + s * (fw - 14), g=CX + s * (fw - 8), h=CX + s * (fw - 8)), c) for s in (-1, 1)]


def hair_front(p):
    c = p["hairc"]
    kind = p["hair"]
    fw = face_width(p)
    out = []
    if kind in ("short", "neat", "side"):
        fringe = {"short": "C300 120 240 150 200 128 C180 142 166 170 158 200",
                  "neat": "C320 130 300 110 250 112 C200 110 180 130 162 200",
                  "side": "C330 120 280 140 220 112 C190 130 170 160 160 200"}[kind]
        out.append(path("M{l} 205 C{l0} 110 200 74 250 74 C310 74 {r0} 110 {r} 205 {f} Z".format(
            l=CX - fw - 4, l0=CX - fw - 10, r=CX + fw + 4, r0=CX + fw + 10, f=fringe), c))
    elif kind == "messy":
        out.append(path("M152 205 L140 140 L170 150 L165 96 L205 120 L215 72 L245 108 "
                        "L270 64 L290 110 L325 80 L322 128 L360 118 L348 160 L352 205 "
                        "C330 150 290 130 240 140 C200 124 170 150 152 205 Z", c))
    elif kind == "receding":
        out.append(path("M{l} 210 C{l0} 140 180 96 215 92 C195 120 185 140 {l2} 210 Z".format(
            l=CX - fw - 4, l0=CX - fw - 8, l2=CX - fw + 16), c))
        out.append(path("M{r} 210 C{r0} 140 320 96 285 92 C305 120 315 140 {r2} 210 Z".format(
            r=CX + fw + 4, r0=CX + fw + 8, r2=CX + fw - 16), c))
        out.append(path("M200 96 C230 84 270 84 300 96 C280 104 220 104 200 96 Z", c))
    elif kind == "bald":
        for s in (-1, 1):
            out.append(path("M{a} 225 C{b} 170 {c} 140 {d} 130 C{e} 160 {f} 190 {g} 225 Z".format(
                a=CX + s * (fw + 4), b=CX + s * (fw + 8), c=CX + s * (fw - 4),
                d=CX + s * (fw - 20), e=CX + s * (fw - 14), f=CX + s * (fw - 10),
                g=CX + s * (fw - 8)), c))
        out.append(path("M205 110 Q230 96 262 100", "none", "#ffffff", 6, ' opacity="0.5"'))
    elif kind == "curly":
        for i, (x, y) in enumerate(((160, 160), (180, 112), (220, 88), (262, 84), (302, 96),
                                    (334, 130), (346, 172))):
            out.append(ellipse(x, y, 34, 30, c))
        out.append(path("M170 150 Q250 120 330 150", "none", shade(c, 1.5), 4))
    elif kind == "cap":
        cap = p["capc"]
        out += sideburns(fw, c)
        out.append(path("M{l} 150 C{l} 70 {r} 70 {r} 150 Z".format(l=CX - fw - 8, r=CX + fw + 8),
                        cap))
        out.append(path("M{l} 150 Q250 120 {r} 150 Q{r2} 176 250 168 Q{l2} 176 {l} 150 Z".format(
            l=CX - fw - 14, r=CX + fw + 30, r2=CX + fw + 20, l2=CX - fw - 4), shade(cap, 0.8)))
        out.append(path("M200 100 L290 100", "none", shade(cap, 0.8), 4))
    elif kind == "skullcap":
        out.append(path("M{l} 130 C{l} 50 {r} 50 {r} 130 Q250 140 {l} 130 Z".format(
            l=CX - fw + 6, r=CX + fw - 6), c))
        for x in range(CX - fw + 26, CX + fw - 20, 22):
            out.append(path("M%d 70 L%d 128" % (x, x + 2), "none", shade(c, 0.82), 3))
        for s in (-1, 1):
            out.append(path("M{a} 220 C{b} 180 {c} 150 {d} 138 L{e} 138 C{f} 170 {g} 200 {h} 220 "
                            "Z".format(a=CX + s * (fw + 2), b=CX + s * (fw + 4),
                                       c=CX + s * (fw - 2), d=CX + s * (fw - 10),
                                       e=CX + s * (fw - 24), f=CX + s * (fw - 14),
                                       g=CX + s * (fw - 8), h=CX + s * (fw - 8)), c))
    elif kind == "papercap":
        out += sideburns(fw, c)
        out.append(path("M{l} 150 L{l1} 60 L{r1} 60 L{r} 150 Q250 138 {l} 150 Z".format(
            l=CX - fw - 6, l1=CX - fw + 20, r1=CX + fw - 20, r=CX + fw + 6), "#f7f6f1"))
        out.append(path("M{l} 150 Q250 138 {r} 150 L{r} 128 Q250 116 {l} 128 Z".format(
            l=CX - fw - 6, r=CX + fw + 6), "#c8342e"))
    elif kind == "scarf":
        sc = p["scarfc"]
        out.append(path("M146 250 Q140 110 250 92 Q360 110 354 250 Q356 160 300 130 "
                        "Q250 150 200 130 Q144 160 146 250 Z", sc))
        out.append(path("M170 120 Q250 160 330 120", "none", shade(sc, 0.75), 4))
        out.append(path("M236 96 Q250 124 270 130", "none", c, 10))  # a lock of hair
        if p.get("flowers"):
            for x, y in ((180, 120), (320, 122), (140, 300), (360, 300), (250, 76)):
                out.append(ellipse(x, y, 9, 9, "#f4e3a1", INK, 2))
    elif kind == "chador":
        sc = p["scarfc"]
        out.append(path("M150 250 Q146 112 250 96 Q354 112 350 250 Q352 160 300 130 "
                        "Q250 144 200 130 Q148 160 150 250 Z", sc))
        out.append(path("M150 250 Q146 112 250 96 Q354 112 350 250", "none", INK, 5))
    return out


# ---------------------------------------------------------------- features

def brows(p, expr, lantern):
    c = shade(p["hairc"], 0.8) if p["hair"] not in ("scarf", "chador") else "#3a2620"
    if p["hair"] in ("bald", "skullcap") or p["hairc"] in ("#e6e2da", "#ecebe6"):
        c = "#b8b2a6"
    if p["hair"] == "receding":
        c = "#6f6b66"
    y = CY - 40
    shapes = {
        "adi": ((-58, 0), (-36, -8), (-14, -2)),
        "asabani": ((-60, -12), (-36, -4), (-12, 8)),
        "narahat": ((-60, 4), (-38, -4), (-16, -14)),
        "khande": ((-58, -6), (-36, -16), (-14, -8)),
        "tajob": ((-58, -14), (-36, -28), (-14, -18)),
        "tars": ((-60, -4), (-38, -16), (-16, -26)),
    }[expr]
    width = 11 if p.get("age", 0) < 3 else 13
    out = []
    for s in (-1, 1):
        (x0, y0), (x1, y1), (x2, y2) = shapes
        out.append(path("M%g %g Q%g %g %g %g" % (CX - s * x0, y + y0, CX - s * x1, y + y1,
                                                 CX - s * x2, y + y2), "none", c, width))
    return out


def eyes(p, expr, shut):
    scale = p.get("eyes", 1.0)
    ex, ey = 38, CY + 4
    out = []
    if shut or expr == "khande":
        for s in (-1, 1):
            x = CX + s * ex
            if expr == "khande":
                out.append(path("M%g %g Q%g %g %g %g" % (x - 16, ey + 4, x, ey - 14, x + 16,
                                                          ey + 4), "none", INK, 6))
            else:
                out.append(path("M%g %g Q%g %g %g %g" % (x - 17, ey, x, ey + 7, x + 17, ey),
                                "none", INK, 6))
        return out
    rx, ry, iris, pupil, look = 17, 13, 10, 5, 3
    if expr == "asabani":
        ry = 9
    elif expr == "tajob":
        rx, ry, iris, pupil = 19, 17, 8, 4
    elif expr == "tars":
        rx, ry, iris, pupil, look = 19, 16, 6, 3, 0
    elif expr == "narahat":
        ry, look = 12, -2
    rx, ry = rx * scale, ry * scale
    for s in (-1, 1):
        x = CX + s * ex
        out.append(ellipse(x, ey, rx, ry, "#fbf8f2", INK, 4))
        out.append(ellipse(x + look, ey + (2 if expr == "narahat" else 0), iris * scale,
                           min(iris * scale, ry - 1), p["iris"], None))
        out.append(ellipse(x + look, ey + (2 if expr == "narahat" else 0), pupil, pupil, INK,
                           None))
        out.append(ellipse(x + look + 3, ey - 4, 2.6, 2.6, "#ffffff", None))
        if expr == "asabani":  # heavy upper lids
            out.append(path("M%g %g Q%g %g %g %g" % (x - rx - 2, ey - 2 - s * 0, x, ey - ry - 4,
                                                      x + rx + 2, ey - 2), "none", INK, 6))
        else:
            out.append(path("M%g %g Q%g %g %g %g" % (x - rx - 1, ey, x, ey - ry - 5, x + rx + 1,
                                                      ey), "none", INK, 5))
    if p.get("glasses") == "round":
        for s in (-1, 1):
            out.append(ellipse(CX + s * ex, ey, 29, 26, "#ffffff", "#3b3b44", 5,
                               ' fill-opacity="0.18"'))
        out.append(path("M%d %d Q%d %d %d %d" % (CX - 10, ey - 4, CX, ey - 10, CX + 10, ey - 4),
                        "none", "#3b3b44", 5))
    return out


def glasses_half(p, shut):
    if p.get("glasses") != "half":
        return []
    ex, ey = 38, CY + 10
    out = []
    for s in (-1, 1):
        out.append(path("M%d %d L%d %d Q%d %d %d %d Z" % (
            CX + s * ex - 26, ey, CX + s * ex + 26, ey, CX + s * ex + 22, ey + 22,
            CX + s * ex - 22, ey), "#ffffff", "#6b5a3a", 4, ' fill-opacity="0.2"'))
    out.append(path("M%d %d Q%d %d %d %d" % (CX - 12, ey, CX, ey - 6, CX + 12, ey), "none",
                    "#6b5a3a", 4))
    return out


def nose(p):
    skin = p["skin"]
    return [path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (CX - 4, CY + 20, CX - 14, CY + 52, CX - 4,
                                                       CY + 58, CX + 8, CY + 62, CX + 16, CY + 54),
                 "none", shade(skin, 0.62), 5)]


def mouth(p, expr):
    my = CY + 86 if p.get("facial") not in ("bigmoustache", "thickmoustache") else CY + 92
    out = []
    lip = "#8e3b33"
    if expr == "adi":
        out.append(path("M%d %d Q%d %d %d %d" % (CX - 26, my, CX, my + 10, CX + 26, my), "none",
                        INK, 5))
    elif expr == "asabani":
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 30, my + 8, CX, my - 6, CX + 30, my + 8, CX, my + 2, CX - 30, my + 8),
            "#f5f0e6", INK, 5))
        out.append(path("M%d %d L%d %d" % (CX - 24, my + 5, CX + 24, my + 5), "none", INK, 2))
    elif expr == "narahat":
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (
            CX - 24, my + 6, CX - 12, my - 2, CX, my + 2, CX + 12, my - 2, CX + 24, my + 6),
            "none", INK, 5))
    elif expr == "khande":
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 38, my - 6, CX, my + 2, CX + 38, my - 6, CX, my + 50, CX - 38, my - 6),
            lip, INK, 5))
        out.append(path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
            CX - 33, my - 3, CX, my + 5, CX + 33, my - 3, CX + 28, my + 8, CX, my + 14, CX - 28,
            my + 8), "#fbf8f2", None))
        out.append(ellipse(CX + 4, my + 30, 14, 8, "#d9675f", None))
    elif expr == "tajob":
        out.append(ellipse(CX, my + 6, 13, 17, lip, INK, 5))
    elif expr == "tars":
        out.append(path("M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
            CX - 34, my + 10, CX - 22, my - 2, CX + 22, my - 2, CX + 34, my + 10, CX + 22,
            my + 22, CX - 22, my + 22), "#fbf8f2", INK, 5))
        out.append(path("M%d %d L%d %d M%d %d L%d %d M%d %d L%d %d M%d %d L%d %d" % (
            CX - 30, my + 10, CX + 30, my + 10, CX - 11, my - 1, CX - 11, my + 21, CX + 11, my - 1,
            CX + 11, my + 21, CX, my - 1, CX, my + 21), "none", INK, 2))
    return out


def cheeks(p, expr):
    out = []
    if expr == "khande" or p.get("cheeks"):
        for s in (-1, 1):
            out.append(ellipse(CX + s * 58, CY + 50, 20, 12, "#e0685a", None,
                               extra=' opacity="0.35"'))
    if expr == "asabani":
        for s in (-1, 1):
            out.append(ellipse(CX + s * 56, CY + 44, 24, 14, "#d8302a", None,
                               extra=' opacity="0.35"'))
        out.append(path("M318 112 l10 -10 m-4 18 l14 -4 m-22 -2 l-4 -14", "none", "#c0302a", 5))
    return out


def sweat(expr):
    if expr not in ("tars", "narahat"):
        return []
    # On the left temple: the right one is where a pencil may sit.
    return [path("M168 168 Q154 192 162 204 Q178 206 176 190 Q174 180 168 168 Z", "#bfe3f5",
                 "#5a88a8", 3)]


def facial_hair(p, expr):
    kind = p.get("facial", "none")
    c = p.get("facialc", p["hairc"])
    fw = face_width(p)
    my = CY + 86
    out = []
    open_mouth = expr in ("khande", "tajob", "tars")
    if kind == "stubble":
        out.append(path("M{l} 230 Q{l} 300 250 {chin} Q{r} 300 {r} 230 Q{r1} 290 250 292 Q{l1} "
                        "290 {l} 230 Z".format(l=CX - fw + 4, r=CX + fw - 4, chin=CY + 124,
                                               l1=CX - fw + 40, r1=CX + fw - 40), c, None,
                        extra=' opacity="0.28"'))
        out.append(path("M216 274 Q250 266 284 274 Q250 262 216 274 Z", c, None,
                        extra=' opacity="0.3"'))
    elif kind == "moustache":
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 34, my - 4, CX - 20, my - 22, CX, my - 16, CX + 20, my - 22, CX + 34, my - 4,
            CX, my - 6, CX - 34, my - 4), c, INK, 4))
    elif kind in ("bigmoustache", "thickmoustache"):
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 56, my + 8, CX - 40, my - 26, CX, my - 18, CX + 40, my - 26, CX + 56, my + 8,
            CX + 30, my - 4, CX, my - 2, CX - 30, my - 4, CX - 56, my + 8), c, INK, 4))
    elif kind in ("shortbeard", "fullbeard", "longbeard"):
        drop = {"shortbeard": 22, "fullbeard": 50, "longbeard": 150}[kind]
        hole = ("M{a} {b} Q250 {c} {d} {b} Q250 {e} {a} {b} Z").format(
            a=CX - 30, b=my, c=my - 14 if not open_mouth else my - 10, d=CX + 30,
            e=my + (40 if open_mouth else 18))
        out.append(path(("M{l} 200 Q{l0} 300 {l2} {y1} Q250 {chin} {r2} {y1} Q{r0} 300 {r} 200 "
                         "Q{r3} 260 250 {m} Q{l3} 260 {l} 200 Z").format(
            l=CX - fw + 2, l0=CX - fw + 6, l2=CX - 40, y1=CY + 124 + drop * 0.6,
            chin=CY + 124 + drop, r2=CX + 40, r0=CX + fw - 6, r=CX + fw - 2, r3=CX + fw - 40,
            l3=CX - fw + 40, m=my - 20), c, INK, 4))
        out.append(path(hole, shade(p["skin"], 0.9), None))
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 36, my - 2, CX - 20, my - 22, CX, my - 16, CX + 20, my - 22, CX + 36, my - 2,
            CX, my - 8, CX - 36, my - 2), c, INK, 4))
        if kind == "longbeard":
            for x in (-30, 0, 30):
                out.append(path("M%d %d Q%d %d %d %d" % (CX + x, my + 40, CX + x + 6, my + 100,
                                                         CX + x, my + 150), "none",
                                shade(c, 0.82), 3))
    return out


def pencil(p):
    if not p.get("pencil"):
        return []
    # Tucked over the ear and leaning back along the hair: a yellow body outlined in ink, its
    # sharpened end and lead to the front, so it reads as a pencil and not as a stray stroke.
    x, y = CX + face_width(p) - 18, 168
    return [path("M%d %d L%d %d L%d %d L%d %d Z" % (x, y, x + 64, y - 30, x + 70, y - 18, x + 6,
                                                     y + 12), "#e3b23c", INK, 3),
            path("M%d %d L%d %d L%d %d Z" % (x, y, x + 6, y + 12, x - 14, y + 12), "#f1d9b0",
                 INK, 3),
            path("M%d %d L%d %d" % (x - 14, y + 12, x - 7, y + 9), "none", INK, 5),
            path("M%d %d L%d %d L%d %d L%d %d Z" % (x + 64, y - 30, x + 76, y - 36, x + 82,
                                                     y - 24, x + 70, y - 18), "#d77a8a", INK, 3)]


def lantern(p):
    """Held up by its ring beside the face, where the dialogue box leaves it in sight."""
    x, top = 408, 196
    return ['<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0" stop-color="#ffd873" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffb347" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="glass" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#fff2b8"/><stop offset="1" stop-color="#f6a93b"/>'
            '</linearGradient></defs>',
            ellipse(x, top + 70, 110, 110, "url(#glow)", None),
            path("M%d 700 L%d 420 Q%d 330 %d %d L%d %d Q%d 350 %d 440 L%d 700 Z" % (
                x - 34, x - 40, x - 34, x - 18, top - 20, x + 20, top - 20, x + 30, x + 30,
                x + 40), shade(p["cloth"], 0.92)),
            path("M%d %d Q%d %d %d %d" % (x - 22, top + 8, x, top - 20, x + 22, top + 8), "none",
                 "#4a4038", 6),
            path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 28, top + 10, x + 28, top + 10, x + 20,
                                                   top + 26, x - 20, top + 26), "#5a4e42"),
            path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 18, top + 26, x + 18, top + 26, x + 24,
                                                   top + 110, x - 24, top + 110), "url(#glass)"),
            path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, top + 98, x - 15, top + 76, x,
                                                         top + 48, x + 15, top + 76, x, top + 98),
                 "#ff8a1f", None),
            path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, top + 94, x - 6, top + 80, x,
                                                         top + 64, x + 6, top + 80, x, top + 94),
                 "#fff6c8", None),
            path("M%d %d L%d %d M%d %d L%d %d" % (x, top + 26, x, top + 110, x - 22, top + 68,
                                                 x + 22, top + 68), "none", "#5a4e42", 4),
            path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 32, top + 110, x + 32, top + 110, x + 26,
                                                   top + 128, x - 26, top + 128), "#5a4e42"),
            ellipse(x, top - 14, 24, 20, p["skin"], INK, 5)]


# ---------------------------------------------------------------- assembling

def portrait(p, expr, shut=False, with_lantern=False):
    parts = []
    parts += hair_back(p)
    parts += body(p)
    if p["clothes"] != "chador":
        parts += neck(p)
    parts += head(p, expr)
    parts += facial_hair(p, expr)[:1] if p.get("facial") == "stubble" else []
    parts += cheeks(p, expr)
    parts += nose(p)
    parts += mouth(p, expr)
    if p.get("facial") != "stubble":
        parts += facial_hair(p, expr)
    parts += hair_front(p)
    parts += pencil(p)
    parts += brows(p, expr, with_lantern)
    parts += eyes(p, expr, shut)
    parts += glasses_half(p, shut)
    parts += sweat(expr)
    if with_lantern:
        parts += lantern(p)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (W, H, W, H) + "".join(parts) + "</svg>\n")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    for name, p in CAST.items():
        folder = root / "art" / "portraits" / name
        folder.mkdir(parents=True, exist_ok=True)
        animations = []
        sets = [("idle-", e, False) for e in EXPRESSIONS] + \
               [("1-idle-", e, True) for e in LANTERN_EXPRESSIONS]
        for prefix, expr, lamp in sets:
            anim = prefix + expr
            (folder / (anim + ".svg")).write_text(portrait(p, expr, False, lamp))
            entry = {"name": anim, "picture": "portraits/%s/%s" % (name, anim)}
            if expr != "khande":
                (folder / (anim + "_blink.svg")).write_text(portrait(p, expr, True, lamp))
                entry["blink"] = entry["picture"] + "_blink"
            animations.append(entry)
        figure = {"animations": animations}
        (root / "portraits" / (name + "_SkeletonData.json")).write_text(
            json.dumps(figure, indent=1) + "\n")


if __name__ == "__main__":
    main()
