#!/usr/bin/env python3
"""Lays out the town's scenery in content/scenes/gameplay.json: the ground, the row of
buildings behind the pavement, the graveyard, the plaza, trees and props, and the distance.

The scenery objects are the ones named "town_…", one a line, kept together before the audio
sources; running the script again replaces them and leaves every other object as it is.
The buildings the game refers to by name (workPlace, home, …) get their place and picture.

The street runs along x. Quest places stand on the road (z about 5); nothing blocks the
ground between the road and the building fronts (z 18.5), where notes, triggers and the work
place's circles lie. Usage: python3 tools/art/town_layout.py [CONTENT_DIR]
"""
import json
import pathlib
import re
import sys

FRONT = 18.5  # z of the building fronts
DEPTH = 4

# (x, picture, width, height) of the row behind the pavement, west to east.
ROW = [
    (-34, "house_c", 9, 6), (-24, "house_b", 10, 7), (-14, "house_a", 8, 5), (-5, "house_d", 8, 6),
    (56, "house_c", 9, 6), (82, "bakery", 8, 6), (91, "house_a", 8, 5),
    (124, "house_b", 10, 7), (137, "house_d", 8, 6), (147, "house_c", 9, 6),
    (156, "house_a", 8, 5), (166, "house_b", 10, 7), (178, "house_d", 8, 6), (187, "house_a", 8, 5),
    (211, "house_c", 9, 6), (222, "house_b", 10, 7), (258, "locksmith", 7, 5),
    (267, "house_a", 8, 5), (276, "house_d", 8, 6), (286, "house_c", 9, 6), (298, "house_b", 10, 7),
    (308, "house_a", 8, 5), (318, "house_c", 9, 6), (327, "house_d", 8, 6), (337, "house_b", 10, 7),
    (347, "house_a", 8, 5), (357, "house_c", 9, 6), (366, "house_d", 8, 6), (375, "house_a", 8, 5),
    (435, "house_d", 8, 6), (446, "house_b", 10, 7), (458, "house_a", 8, 5), (468, "house_c", 9, 6),
]
ALLEYS = [3, 62, 130, 172, 192, 292, 380, 426]  # x of the lanes that lead away between houses

# The named buildings: object -> (x, picture, width, height)
NAMED = {
    "workPlace": (33, "buildings/grocery", 11, 6),
    "teahouse": (70, "buildings/teahouse", 11, 6),
    "shop": (100, "buildings/shop", 8, 6),
    "home": (112, "buildings/home", 12, 7),
    "aalHouse": (410, "buildings/aal_house", 15, 10),
}


def obj(name, **fields):
    return '    "%s": %s,' % (name, json.dumps(fields, ensure_ascii=False, separators=(", ", ": ")))


def ground(name, art, x0, x1, z0, z1, tile):
    return obj(name, position=[(x0 + x1) / 2, 0, (z0 + z1) / 2], scale=[x1 - x0, 1, z1 - z0],
               art="ground/" + art, numbers={"ground": tile})


def scenery(name, art, x, z, s, **more):
    return obj(name, position=[x, more.pop("y", 0), z], scale=[s, s, s], art="scenery/" + art,
               **more)


def lines():
    out = [ground("town_ground", "dirt", -120, 560, -60, 160, 16),
           ground("town_pavementFar", "bricks", -60, 490, 9, FRONT + DEPTH, 4),
           ground("town_road", "cobbles", -60, 490, 0, 9, 4),
           ground("town_pavementNear", "bricks", -60, 490, -4, 0, 4),
           ground("town_gardens", "grass", -60, 490, -16, -4, 4),
           ground("town_graveyard", "grass", 10, 26, 10.5, 28, 4),
           ground("town_plaza", "flagstones", 228, 252, 9, 24, 4),
           ground("town_aalYard", "dirt", 396, 424, 9, FRONT, 16)]
    out += [ground("town_alley_%d" % x, "cobbles", x - 2, x + 2, FRONT, 38, 4) for x in ALLEYS]
    for i, (x, art, w, h) in enumerate(ROW):
        out.append(obj("town_house_%d" % i, position=[x, 0, FRONT + DEPTH / 2],
                       art="buildings/" + art, blocker=[w, h, DEPTH]))
    # further houses down the alleys and the town behind them, then the hills
    for i, x in enumerate(range(-60, 500, 43)):
        out.append(scenery("town_skyline_%d" % i, "skyline_%d" % (1 + i % 2), x, 36, 2.7))
    for i, x in enumerate((-150, 60, 270, 480, 690)):
        out.append(scenery("town_hills_%d" % i, "mountains", x, 420, 17))
    for i, (x, y) in enumerate(((-40, 30), (90, 38), (210, 27), (330, 36), (450, 31))):
        out.append(scenery("town_cloud_%d" % i, "cloud", x, 380, 6, y=y))
    # the graveyard: a low wall at its back, cypresses, stones
    out += [obj("town_graveWall", position=[18, 0, 28], art="buildings/wall_low",
                blocker=[16, 1.4, 0.6])]
    for i, x in enumerate((11, 25)):
        out.append(scenery("town_graveCypress_%d" % i, "cypress", x, 27, 2.6))
    for i, (x, z) in enumerate(((13, 20), (16.5, 22), (23.5, 21), (14, 25), (18, 25.5),
                                (22.5, 24.5), (25, 17), (11.5, 16))):
        out.append(scenery("town_grave_%d" % i, "grave_%d" % (1 + i % 2), x, z, 0.45))
    # the plaza
    out.append(obj("town_fountain", position=[240, 0, 15], art="scenery/fountain",
                   blocker=[6, 3.2, 3]))
    out += [scenery("town_plazaBench_%d" % i, "bench", x, 21, 0.6) for i, x in
            enumerate((232, 248))]
    # the haunted house's yard wall, its dead trees
    out += [obj("town_aalWall_%d" % i, position=[x, 0, FRONT], art="buildings/wall",
                blocker=[6, 2.5, 0.6]) for i, x in enumerate((396.5, 423.5))]
    out += [scenery("town_deadTree_%d" % i, "dead_tree", x, z, 2.2) for i, (x, z) in
            enumerate(((399, 13), (421, 12)))]
    # along the near pavement: lamps and benches; beyond it gardens behind low walls, trees
    for i, x in enumerate(range(-21, 480, 36)):
        out.append(scenery("town_lamp_%d" % i, "lamp_post", x, -1.5, 1.5))
    for i, x in enumerate((15, 87, 158, 233, 318)):
        out.append(scenery("town_bench_%d" % i, "bench", x, -2.6, 0.7))
    for i, x in enumerate(range(-50, 490, 10)):
        out.append(scenery("town_gardenWall_%d" % i, "garden_wall", x, -7, 0.6))
    for i, x in enumerate(range(-30, 480, 9)):
        out.append(scenery("town_tree_%d" % i, ("plane_tree", "cypress", "plane_tree",
                                                 "bush")[i % 4], x + (i % 3) * 1.5,
                           -9 - (i % 2) * 2.5, (1.9, 1.8, 2.2, 1.0)[i % 4]))
    for i, x in enumerate(range(-38, 480, 16)):
        out.append(scenery("town_bush_%d" % i, "bush", x, -5.2, 0.6))
    # by the buildings: the grocer's crates, pots, carts, bushes
    props = [("crates", 26.5, 16.5, 0.5), ("crates", 39.5, 16.8, 0.45), ("cart", 50, 16, 0.6),
             ("pots", 108, 17.6, 0.5), ("pots", 117, 17.6, 0.45), ("bush", 75.5, 17.5, 0.7),
             ("bush", 145, 17.5, 0.7), ("cart", 205, 16.5, 0.6), ("pots", 262, 17.6, 0.5),
             ("bush", 300, 17.5, 0.7), ("crates", 340, 17, 0.5), ("bush", 362, 17.5, 0.7)]
    out += [scenery("town_prop_%d" % i, art, x, z, s) for i, (art, x, z, s) in enumerate(props)]
    return out


def place(text, name, x, art, w, h):
    """Puts a named building at x behind the pavement, keeping its other fields."""
    pattern = re.compile(r'("%s": \{[^{}]*?)"position": \[[^\]]*\], "art": "[^"]*", '
                         r'"blocker": \[[^\]]*\]' % name)
    replaced, count = pattern.subn(
        lambda m: m.group(1) + '"position": [%g, 0, %g], "art": "%s", "blocker": [%g, %g, %g]'
        % (x, FRONT + DEPTH / 2, art, w, h, DEPTH), text)
    if count != 1:
        sys.exit("town_layout: no building '%s' in the expected form" % name)
    return replaced


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    file = root / "scenes" / "gameplay.json"
    text = file.read_text()
    kept = [l for l in text.split("\n") if not l.startswith('    "town_')]
    at = next(i for i, l in enumerate(kept) if l.startswith('    "main_AudioSource"'))
    text = "\n".join(kept[:at] + lines() + kept[at:])
    for name, (x, art, w, h) in NAMED.items():
        text = place(text, name, x, art, w, h)
    text = re.sub(r'("closedGate": \{[^{}]*?"position": )\[[^\]]*\](, "art": "[^"]*", '
                  r'"blocker": )\[[^\]]*\]', r'\g<1>[410, 0, %g]\g<2>[4.6, 5.2, 1]' % FRONT, text)
    # the open gate has no blocker: its scale sizes it (a picture is 2.4 units high unscaled)
    text = re.sub(r'("openedGate": \{[^{}]*?"position": )\[[^\]]*\](, "scale": \[[^\]]*\])?',
                  r'\g<1>[410, 0, %g], "scale": [2.17, 2.17, 2.17]' % FRONT, text)
    json.loads(text)
    file.write_text(text)


if __name__ == "__main__":
    main()
