#!/usr/bin/env python3
"""Writes the pictures of the things a quest puts in the town (the flowers, what Khale Hanna
asks for, the lantern's parts) and the grave's flowers, in the town's ink style.
Usage: python3 tools/art/props.py [CONTENT_DIR]
"""

from svg import INK, document, ellipse, path, poly, radial_gradient, rect, shade, \
    vertical_gradient
from svg import write_art

S = 160  # every prop is drawn on a square


def flowers():
    p = [path("M80 150 L60 80 M80 150 L80 70 M80 150 L100 80 M80 150 L120 96 M80 150 L40 96",
              "none", "#3f7a34", 6)]
    for x, y, c in ((60, 70, "#e84a6a"), (80, 56, "#f6d14a"), (100, 70, "#e84a6a"),
                    (40, 90, "#f29ad0"), (120, 90, "#f29ad0")):
        p += [ellipse(x + dx, y + dy, 10, 10, c) for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8))]
        p.append(ellipse(x, y, 6, 6, "#fff3b0"))
    p.append(poly([(60, 120), (100, 120), (90, 156), (70, 156)], "#e8d9b0"))
    return document(S, S, p)


def flower_bucket():
    p = [path("M80 100 L60 40 M80 100 L80 30 M80 100 L104 44", "none", "#3f7a34", 6)]
    for x, y, c in ((60, 40, "#e84a6a"), (80, 28, "#f6d14a"), (104, 44, "#f29ad0")):
        p += [ellipse(x + dx, y + dy, 11, 11, c) for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9))]
        p.append(ellipse(x, y, 6, 6, "#fff3b0"))
    p += [poly([(36, 92), (124, 92), (112, 156), (48, 156)], "#8a9aa8"),
          path("M40 112 L120 112", "none", shade("#8a9aa8", 0.75), 4)]
    return document(S, S, p)


def glass():
    """The lantern's glass chimney."""
    defs = vertical_gradient("g", "#e8f6fb", "#a8d4e4", 0.8, 0.8)
    p = [path("M56 30 L104 30 Q116 80 104 130 L56 130 Q44 80 56 30 Z", "url(#g)"),
         path("M66 44 Q60 80 66 116", "none", "#ffffff", 5),
         rect(50, 24, 60, 10, "#b0b6bc", rx=3), rect(50, 128, 60, 10, "#b0b6bc", rx=3)]
    return document(S, S, p, defs)


def wick():
    p = [rect(66, 40, 28, 100, "#f3ead0", rx=4),
         path("M80 40 L80 20", "none", "#3a2e28", 5),
         path("M66 70 L94 70 M66 100 L94 100", "none", "#d8caa8", 3)]
    return document(S, S, p)


def oil():
    p = [path("M60 150 L60 80 Q60 60 72 56 L72 30 L88 30 L88 56 Q100 60 100 80 L100 150 Z",
              "#c8a040"),
         rect(68, 18, 24, 14, "#6a4a2a", rx=3),
         rect(60, 96, 40, 30, "#f3ead0", INK, 2),
         path("M70 104 Q80 96 90 104 Q80 124 70 104 Z", "#e0a52e", None)]
    return document(S, S, p)


def matches():
    p = [rect(30, 70, 100, 60, "#c8342e", rx=4), rect(36, 78, 88, 44, "#f3ead0", INK, 2),
         poly([(60, 112), (80, 86), (100, 112)], "#e0a52e", INK, 2)]
    for x in (50, 70, 90):
        p += [path("M%d 70 L%d 30" % (x, x + 6), "none", "#e8d0a0", 5),
              ellipse(x + 6, 28, 5, 7, "#b02a22")]
    return document(S, S, p)


def handle():
    """The lantern's ring to carry it by."""
    p = [path("M40 120 Q40 30 80 30 Q120 30 120 120", "none", "#5a4e42", 10),
         ellipse(40, 124, 8, 8, "#8a7a60"), ellipse(120, 124, 8, 8, "#8a7a60")]
    return document(S, S, p)


def knife():
    p = [path("M20 100 L100 76 L110 90 L24 108 Z", "#d8dde2"),
         path("M30 100 L100 80", "none", "#ffffff", 3),
         rect(104, 78, 44, 20, "#6a4226", rx=6,
              extra=' transform="rotate(-16 126 88)"')]
    return document(S, S, p)


def needle():
    p = [path("M30 130 L124 36", "none", INK, 9), path("M30 130 L124 36", "none", "#d8dde2", 5),
         ellipse(116, 44, 5, 8, "none", INK, 2, ' transform="rotate(45 116 44)"'),
         path("M116 44 Q140 80 110 110 Q80 140 100 150", "none", "#c8342e", 3)]
    return document(S, S, p)


def onion():
    p = [path("M80 30 Q140 90 110 130 Q80 150 50 130 Q20 90 80 30 Z", "#b8607a"),
         path("M80 40 Q100 90 92 136 M80 40 Q60 90 68 136", "none", shade("#b8607a", 0.75), 3),
         path("M80 30 L76 10 M80 30 L88 12", "none", "#6a9a3a", 5),
         path("M66 140 L60 152 M80 144 L80 156 M94 140 L100 152", "none", "#d8c8a0", 3)]
    return document(S, S, p)


def rue():
    """Wild rue seeds in a small brass dish, to burn against the evil eye."""
    p = [path("M20 100 Q80 150 140 100 Z", "#c8a040"),
         ellipse(80, 100, 60, 12, "#e0c060")]
    for i in range(14):
        p.append(ellipse(42 + (i * 37) % 76, 96 + (i * 13) % 8, 5, 4, "#5a3a2a", None))
    p.append(path("M70 86 Q60 60 76 40 Q90 24 80 8", "none", "#c8c8c8", 4, ' opacity="0.7"'))
    return document(S, S, p)


def teapot():
    p = [ellipse(76, 100, 48, 40, "#f3f0ea"),
         path("M120 92 Q150 80 146 60", "none", "#f3f0ea", 10),
         path("M120 92 Q150 80 146 60", "none", INK, 2),
         path("M32 86 Q10 96 30 118", "none", INK, 6),
         rect(60, 52, 32, 12, "#2a5d9a", rx=4), ellipse(76, 48, 8, 6, "#2a5d9a"),
         path("M40 100 Q76 120 112 100", "none", "#2a5d9a", 5)]
    return document(S, S, p)


def note():
    """A page of the grandfather's diary."""
    p = [poly([(34, 20), (116, 14), (126, 140), (40, 146)], "#f3e6c8"),
         poly([(100, 15), (116, 14), (117, 30)], "#d8c8a0", INK, 2)]
    for i in range(6):
        y = 44 + i * 15
        p.append(path("M%d %d L%d %d" % (48, y, 112, y - 4), "none", "#6a4a3a", 3))
    p.append(ellipse(104, 124, 10, 8, "#b0302a", None, ' opacity="0.7"'))
    return document(S, S, p)


def quest_default():
    """The quest panel's picture when a quest names none: a lantern lit on a scroll."""
    defs = radial_gradient("glow", "#ffd873", "#ffb347", 0.8, 0)
    p = [ellipse(80, 86, 70, 70, "url(#glow)", None),
         path("M62 40 Q80 16 98 40", "none", "#4a4038", 6),
         rect(54, 40, 52, 12, "#5a4e42"),
         poly([(60, 52), (100, 52), (106, 118), (54, 118)], "#fff2b8"),
         path("M80 110 Q68 92 80 70 Q92 92 80 110 Z", "#ff8a1f", None),
         rect(48, 118, 64, 14, "#5a4e42")]
    return document(S, S, p, defs)


ART = {"props/flowers": flowers, "props/flower_bucket": flower_bucket, "props/glass": glass,
       "props/wick": wick, "props/oil": oil, "props/matches": matches, "props/handle": handle,
       "props/knife": knife, "props/needle": needle, "props/onion": onion, "props/rue": rue,
       "props/teapot": teapot, "props/note": note, "quests/default": quest_default}


if __name__ == "__main__":
    write_art(ART)
