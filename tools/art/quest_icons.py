#!/usr/bin/env python3
"""Writes each purchase's icon for the quest panel: what the quest buys, drawn in the town's
ink style on a round cream badge in the interface's gold and turquoise.
Usage: python3 tools/art/quest_icons.py [CONTENT_DIR]
"""

import math
import re

import props
from svg import INK, document, ellipse, path, poly, rect, shade
from svg import write_art

S = 160
CREAM, GOLD, TURQUOISE = "#f3e6c8", "#e8c15a", "#2f9aa0"


def badge(drawing):
    """A drawing on the 160 square, shrunk onto the badge's face."""
    body = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", drawing.strip())
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", body))
    body = re.sub(r"<defs>.*?</defs>", "", body)
    p = [ellipse(80, 80, 74, 74, CREAM, GOLD, 6), ellipse(80, 80, 64, 64, "none", TURQUOISE, 3),
         '<g transform="translate(20 20) scale(0.75)">' + body + "</g>"]
    return document(S, S, p, defs)


def bread():
    """Sangak and a piece of white cheese."""
    p = [path("M18 70 Q80 40 142 70 L132 118 Q80 96 28 118 Z", "#c98a44"),
         rect(92, 104, 40, 28, "#f8f4e6", rx=4)]
    for x, y in ((44, 78), (64, 72), (84, 70), (104, 72), (124, 78), (54, 96), (80, 88),
                 (106, 94)):
        p.append(ellipse(x, y, 5, 3, shade("#c98a44", 0.7), None))
    return document(S, S, p)


def blanket():
    """A hand-woven blanket, folded."""
    p = [rect(26, 50, 108, 70, "#b0302a", rx=6),
         rect(26, 50, 108, 18, shade("#b0302a", 0.8), rx=6)]
    for x in range(38, 130, 20):
        p.append(poly([(x, 84), (x + 8, 94), (x, 104), (x - 8, 94)], "#e8c15a", None))
    p += [path("M30 120 L30 132 M46 120 L46 132 M62 120 L62 132 M78 120 L78 132 M94 120 L94 132 "
               "M110 120 L110 132 M126 120 L126 132", "none", "#e8d9b0", 3)]
    return document(S, S, p)


def taxi():
    """Reza's ride from the road: an old orange taxi."""
    p = [path("M20 104 L30 78 Q36 66 50 66 L110 66 Q124 66 130 78 L142 104 Z", "#e8862a"),
         rect(16, 100, 128, 22, "#e8862a", rx=6),
         poly([(44, 72), (76, 72), (76, 96), (36, 96)], "#bfe0ea"),
         poly([(84, 72), (116, 72), (124, 96), (84, 96)], "#bfe0ea"),
         ellipse(46, 124, 14, 14, "#3a3430"), ellipse(116, 124, 14, 14, "#3a3430"),
         ellipse(46, 124, 5, 5, "#b0b6bc"), ellipse(116, 124, 5, 5, "#b0b6bc")]
    return document(S, S, p)


def pliers():
    """Pliers and a coil of solder, to mend the lantern's body."""
    p = [path("M50 140 L78 70 M110 140 L82 70", "none", "#c8342e", 12),
         path("M78 70 L70 24 M82 70 L90 24", "none", "#8a9aa8", 10),
         ellipse(80, 70, 8, 8, "#5a646e"),
         ellipse(124, 52, 20, 20, "none", "#b8bcc4", 6)]
    return document(S, S, p)


def sugar():
    """Sugar cubes and a stick of crystal sugar for the new mother."""
    p = [path("M108 26 L108 140", "none", "#a8742a", 5)]
    for y in range(36, 120, 16):
        p.append(poly([(100, y), (116, y - 4), (124, y + 8), (108, y + 14), (98, y + 8)],
                      "#f2d98a", INK, 2))
    for x, y in ((28, 104), (56, 104), (42, 80)):
        p += [poly([(x, y), (x + 24, y), (x + 24, y + 24), (x, y + 24)], "#ffffff"),
              poly([(x, y), (x + 6, y - 6), (x + 30, y - 6), (x + 24, y)], "#e6e6e6", INK, 2)]
    return document(S, S, p)


def gas():
    """A full gas cylinder."""
    p = [path("M48 50 Q48 34 80 34 Q112 34 112 50 L112 134 Q112 144 100 144 L60 144 "
              "Q48 144 48 134 Z", "#2a6fb0"),
         rect(68, 16, 24, 20, "#b0b6bc", rx=3),
         path("M56 60 L104 60", "none", shade("#2a6fb0", 0.7), 4),
         rect(60, 84, 40, 30, "#f3ead0", INK, 2),
         path("M80 90 Q70 100 80 108 Q90 100 80 90 Z", "#e0502a", None)]
    return document(S, S, p)


def telephone():
    """The teahouse's old dial telephone."""
    p = [path("M30 130 L44 84 Q48 74 60 74 L100 74 Q112 74 116 84 L130 130 Z", "#2b2b30"),
         path("M26 60 Q80 20 134 60 L122 72 Q80 44 38 72 Z", "#2b2b30"),
         ellipse(80, 108, 24, 24, "#e8e0d0"), ellipse(80, 108, 8, 8, "#2b2b30")]
    for i in range(8):
        a = math.radians(200 - i * 30)
        p.append(ellipse(80 + 16 * math.cos(a), 108 - 16 * math.sin(a), 3, 3, "#2b2b30", None))
    return document(S, S, p)


def padlock():
    """The forty-year-old lock and the locksmith's key."""
    p = [path("M50 76 L50 52 Q50 24 80 24 Q110 24 110 52 L110 76", "none", "#6a6a70", 10),
         rect(36, 72, 88, 70, "#b08a3a", rx=8),
         ellipse(80, 100, 8, 8, INK), rect(76, 104, 8, 18, INK, None),
         path("M112 128 L146 128", "none", "#c8a040", 6), ellipse(112, 128, 9, 9, "#c8a040"),
         path("M138 128 L138 138 M146 128 L146 136", "none", "#c8a040", 4)]
    return document(S, S, p)


ART = {
    "quests/narcissus": lambda: badge(props.flowers()),
    "quests/tea": lambda: badge(props.teapot()),
    "quests/bread": lambda: badge(bread()),
    "quests/blanket": lambda: badge(blanket()),
    "quests/needle": lambda: badge(props.needle()),
    "quests/onion": lambda: badge(props.onion()),
    "quests/taxi": lambda: badge(taxi()),
    "quests/pliers": lambda: badge(pliers()),
    "quests/wick": lambda: badge(props.wick()),
    "quests/oil": lambda: badge(props.oil()),
    "quests/sugar": lambda: badge(sugar()),
    "quests/gas": lambda: badge(gas()),
    "quests/telephone": lambda: badge(telephone()),
    "quests/padlock": lambda: badge(padlock()),
}


if __name__ == "__main__":
    write_art(ART)
