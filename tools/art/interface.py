#!/usr/bin/env python3
"""Writes the interface's pictures in the game's one palette: deep indigo, turquoise tiles,
gold and cream. Usage: python3 tools/art/interface.py [CONTENT_DIR]
"""

from svg import document, path, poly, rect, vertical_gradient
from svg import write_art

INDIGO, INDIGO_DARK = "#25335a", "#18213d"
TURQUOISE, GOLD, CREAM = "#2f9aa0", "#e8c15a", "#f3e6c8"


def frieze(x, y, w, h):
    out = [rect(x, y, w, h, TURQUOISE, None)]
    step = h * 1.2
    for i in range(int(w // step)):
        cx = x + i * step + step / 2
        out.append(poly([(cx, y + 2), (cx + h / 2 - 2, y + h / 2), (cx, y + h - 2),
                         (cx - h / 2 + 2, y + h / 2)], CREAM, None))
    return out


def dialogue_box():
    w, h = 1500, 300
    defs = vertical_gradient("fill", INDIGO, INDIGO_DARK, 0.96, 0.96)
    p = [rect(6, 6, w - 12, h - 12, "url(#fill)", GOLD, 5, rx=26)]
    p += frieze(40, 14, w - 80, 14) + frieze(40, h - 28, w - 80, 14)
    p.append(rect(18, 36, w - 36, h - 72, "none", "#c9a24a", 2, rx=16, extra=' opacity="0.6"'))
    for x in (30, w - 30):
        p.append(poly([(x, h / 2 - 18), (x + 12, h / 2), (x, h / 2 + 18), (x - 12, h / 2)],
                      GOLD, None))
    return document(w, h, p, defs)


def button():
    w, h = 400, 120
    defs = vertical_gradient("face", "#3aa8ae", "#226f74")
    p = [rect(6, 10, w - 12, h - 14, "#15484c", None, rx=22),
         rect(6, 4, w - 12, h - 14, "url(#face)", GOLD, 4, rx=22),
         path("M30 20 Q%g 12 %g 20" % (w / 2, w - 30), "none", "#ffffff", 4,
              ' opacity="0.35"')]
    return document(w, h, p, defs)


def panel():
    w, h = 800, 600
    defs = vertical_gradient("fill", INDIGO, INDIGO_DARK, 0.97, 0.97)
    p = [rect(6, 6, w - 12, h - 12, "url(#fill)", GOLD, 5, rx=30)]
    p += frieze(50, 16, w - 100, 16)
    return document(w, h, p, defs)


def name_plate():
    """The speaker's name over the dialogue box: gold on indigo, a tile at each end."""
    w, h = 360, 84
    defs = vertical_gradient("fill", INDIGO, INDIGO_DARK, 0.98, 0.98)
    p = [rect(4, 4, w - 8, h - 8, "url(#fill)", GOLD, 4, rx=20)]
    for x in (26, w - 26):
        p.append(poly([(x, h / 2 - 12), (x + 10, h / 2), (x, h / 2 + 12), (x - 10, h / 2)],
                      TURQUOISE, None))
    return document(w, h, p, defs)


def paper():
    """A diary page or a gift's card: cream paper in a gold frame with a tile frieze on top."""
    w, h = 800, 600
    p = [rect(6, 6, w - 12, h - 12, CREAM, GOLD, 5, rx=24)]
    p += frieze(50, 18, w - 100, 14)
    p.append(rect(22, 42, w - 44, h - 64, "none", "#c9a24a", 2, rx=14, extra=' opacity="0.5"'))
    return document(w, h, p)


def glow():
    """The soft gold light behind a control that asks to be pressed."""
    w, h = 340, 150
    defs = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="55%" stop-color="' + GOLD + '" stop-opacity="0.75"/>'
            '<stop offset="100%" stop-color="' + GOLD + '" stop-opacity="0"/></radialGradient>')
    return document(w, h, [rect(0, 0, w, h, "url(#glow)", None, rx=60)], defs)


def card():
    """A card inside a panel: a lighter indigo, a thin gold frame, a tile frieze on top."""
    w, h = 300, 380
    defs = vertical_gradient("fill", "#34467a", "#25335a")
    p = [rect(4, 4, w - 8, h - 8, "url(#fill)", GOLD, 3, rx=20)]
    p += frieze(30, 12, w - 60, 12)
    return document(w, h, p, defs)


def tab():
    """A page tab of a panel whose page is not open: quiet indigo, a faint frame."""
    w, h = 260, 80
    defs = vertical_gradient("fill", "#34467a", "#25335a")
    p = [rect(4, 4, w - 8, h - 8, "url(#fill)", GOLD, 2, rx=18, extra=' opacity="0.85"')]
    return document(w, h, p, defs)


def tab_chosen():
    """The open page's tab: bright turquoise in a heavy gold frame, with a gold bar under it
    that joins it to its page."""
    w, h = 260, 80
    defs = vertical_gradient("face", "#4cc4ca", "#2a8c92")
    p = [rect(4, 3, w - 8, h - 14, "url(#face)", GOLD, 6, rx=18),
         rect(16, h - 9, w - 32, 7, GOLD, None, rx=3),
         path("M24 14 Q%g 8 %g 14" % (w / 2, w - 24), "none", "#ffffff", 3, ' opacity="0.45"')]
    return document(w, h, p, defs)


def hint():
    """A tutorial's hint: cream paper in a gold frame, a turquoise tile at each end."""
    w, h = 1000, 84
    p = [rect(4, 4, w - 8, h - 8, CREAM, GOLD, 4, rx=22, extra=' opacity="0.96"')]
    for x in (30, w - 30):
        p.append(poly([(x, h / 2 - 12), (x + 10, h / 2), (x, h / 2 + 12), (x - 10, h / 2)],
                      TURQUOISE, None))
    return document(w, h, p)


def title_backing():
    """Behind the quest title: indigo fading out to the left, so a short title and a long one
    both read over clouds and mountains."""
    w, h = 900, 90
    defs = ('<linearGradient id="band" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0%" stop-color="' + INDIGO_DARK + '" stop-opacity="0"/>'
            '<stop offset="22%" stop-color="' + INDIGO_DARK + '" stop-opacity="0.86"/>'
            '<stop offset="100%" stop-color="' + INDIGO + '" stop-opacity="0.9"/>'
            '</linearGradient>'
            '<linearGradient id="rule" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0%" stop-color="' + GOLD + '" stop-opacity="0"/>'
            '<stop offset="60%" stop-color="' + GOLD + '" stop-opacity="1"/>'
            '<stop offset="100%" stop-color="' + GOLD + '" stop-opacity="1"/>'
            '</linearGradient>')
    p = [rect(0, 0, w, h - 6, "url(#band)", None, rx=18),
         rect(0, h - 6, w, 4, "url(#rule)", None)]
    return document(w, h, p, defs)


def coin():
    w = h = 96
    defs = vertical_gradient("gold", "#ffe27a", "#d99a1e")
    p = [rect(6, 6, 84, 84, "url(#gold)", "#8a5a10", 5, rx=42),
         rect(20, 20, 56, 56, "none", "#b07a18", 3, rx=28),
         poly([(48, 30), (60, 48), (48, 66), (36, 48)], "#fff3b0", "#b07a18", 2)]
    return document(w, h, p, defs)


BUTTON_COLUMN = (700, 1220)  # the menu's buttons, 480 wide at the centre, with a margin


def menu_backdrop():
    """The old neighbourhood at dusk, the haunted house dark on its rise."""
    import random
    rnd = random.Random(7)
    w, h = 1920, 1080
    defs = vertical_gradient("sky", "#141a38", "#e08a4a") + vertical_gradient(
        "glow", "#ffd98a", "#ffd98a", 0.5, 0)
    p = [rect(0, 0, w, h, "url(#sky)", None)]
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(0, 420)
        p.append(rect(x, y, 3, 3, "#fff6d8", None, extra=' opacity="%.2f"' % rnd.uniform(.3, .9)))
    p.append(path("M1560 170 A70 70 0 1 0 1600 300 A56 56 0 1 1 1560 170 Z", "#fff1c0", None))
    p.append(poly([(0, 720), (220, 600), (430, 680), (640, 560), (900, 690), (1150, 590),
                   (1420, 670), (1700, 570), (1920, 640), (1920, 1080), (0, 1080)], "#3a3456",
                  None))
    # the haunted house on its rise
    p.append(poly([(1380, 760), (1500, 690), (1700, 700), (1820, 770)], "#2a2440", None))
    p.append(rect(1500, 560, 200, 150, "#1e1a30", None))
    p.append(poly([(1490, 560), (1600, 470), (1710, 560)], "#1e1a30", None))
    p.append(rect(1585, 610, 30, 40, "#7a6a3a", None, extra=' opacity="0.7"'))
    # the neighbourhood's roofs, domes and a minaret, windows lit
    x = -20
    while x < w:
        bw, bh = rnd.randint(120, 220), rnd.randint(120, 240)
        top = 1080 - 260 - bh
        p.append(rect(x, top, bw, 1080 - top, "#2a2238", None))
        if rnd.random() < 0.3:
            p.append(path("M%d %d Q%d %d %d %d Z" % (x + 20, top, x + bw / 2, top - 110,
                                                     x + bw - 20, top), "#2a2238", None))
        for i in range(int(bw // 60)):
            if rnd.random() < 0.6:
                wx, wy = x + 20 + i * 60, top + 40 + rnd.randint(0, 60)
                # The menu's buttons stand in a column over the roofs: a lamp there would peek
                # out between and under them.
                if BUTTON_COLUMN[0] < wx + 40 and wx - 20 < BUTTON_COLUMN[1]:
                    continue
                p.append(rect(wx - 20, wy - 20, 60, 60, "url(#glow)", None))
                p.append(rect(wx, wy, 18, 26, "#ffcf6a", None))
        x += bw
    p.append(rect(880, 430, 34, 400, "#2a2238", None))
    p.append(poly([(872, 430), (897, 380), (922, 430)], "#2a2238", None))
    p.append(rect(0, 1080 - 260, w, 260, "#1c1628", None))
    return document(w, h, p, defs)


ART = {"ui/menu_backdrop": menu_backdrop, "ui/dialogue_box": dialogue_box, "ui/button": button, "ui/panel": panel, "ui/coin": coin,
       "ui/name_plate": name_plate, "ui/title_backing": title_backing,
       "ui/hint": hint, "ui/card": card, "ui/tab": tab, "ui/tab_chosen": tab_chosen,
       "ui/paper": paper, "ui/glow": glow}


if __name__ == "__main__":
    write_art(ART)
