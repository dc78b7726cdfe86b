#!/usr/bin/env python3
"""Writes the full-length figures of the town: the avatar (and with the lantern), the story
characters and the passers-by, each standing, in two walking and two running steps, facing
right (the game mirrors them to face left). Same ink and colours as the portraits.

A figure NAME is art/NAME.svg standing and NAME_walk1, NAME_walk2, NAME_run1, NAME_run2.
Usage: python3 tools/art/figures.py [CONTENT_DIR]
"""
import math
import pathlib
import sys

from svg import INK, document, ellipse, path, radial_gradient, rect, shade

W, H = 128, 256
HIP_Y, SHOULDER_Y, HEAD_Y = 150, 86, 50

FIGURES = {
    "characters/rahim": dict(skin="#e5b48f", hair="#2e2420", top="#5f6e3b", legs="#3b3f52"),
    "characters/rahim_fanoos": dict(skin="#e5b48f", hair="#2e2420", top="#5f6e3b",
                                    legs="#3b3f52", lantern=True),
    "characters/rajab": dict(skin="#eec09a", hair="#3a2a20", top="#b8563a", legs="#4a4a58",
                             cap="#56606e", stripes="#e9d9b8", thin=True),
    "characters/rajab_fanoos": dict(skin="#eec09a", hair="#3a2a20", top="#b8563a",
                                    legs="#4a4a58", cap="#56606e", stripes="#e9d9b8", thin=True,
                                    lantern=True),
    "characters/rahmat": dict(skin="#d9a47e", hair="#8d8a86", top="#7a5534", legs="#4a4438",
                              moustache="#7d7a76", old=True),
    "characters/hassan": dict(skin="#e2aa80", hair="#3b2b22", top="#c23b3b", legs="#3a3a44",
                              round=True),
    "characters/hanna": dict(skin="#e0ab86", hair="#1f1d24", top="#1f1d24", legs="#1f1d24",
                             chador=True, old=True),
    "characters/maryam": dict(skin="#efc3a0", hair="#4f9aa8", top="#a9455e", legs="#a9455e",
                              dress=True, scarf=True),
    "characters/reza": dict(skin="#d9a67f", hair="#231b18", top="#3f5f86", legs="#2f3440",
                            beard="#2a201b"),
    "characters/saeed": dict(skin="#ecba92", hair="#3a2618", top="#e0a52e", legs="#3b4a6a",
                             young=True),
    "characters/mozaffar": dict(skin="#e0ad88", hair="#2b2522", top="#3a3a48", legs="#2f2f38",
                                moustache="#241e1b"),
    "characters/hashem": dict(skin="#cf9a72", hair="#4a3224", top="#6e4a32", legs="#3a3430",
                              cap="#6b4a30", beard="#5a3c28"),
    "characters/mashGhorboon": dict(skin="#cf9c78", hair="#ecebe6", top="#4a4036",
                                    legs="#4a4036", beard="#efeee9", old=True, robe=True,
                                    cap="#ecebe6"),
    "characters/mashRamezoon": dict(skin="#d8a07a", hair="#e6e2da", top="#f2efe6",
                                    legs="#3a3a44", apron="#2f6b4f", moustache="#eeebe4",
                                    old=True, round=True),
    "characters/felafeli": dict(skin="#d9a078", hair="#2a201b", top="#f4f2ec", legs="#3a3a44",
                                moustache="#231b17", cap="#f7f6f1", round=True),
    "passersby/woman": dict(skin="#e8b890", hair="#6a3a2a", top="#4a6a3a", legs="#4a6a3a",
                            dress=True, scarf=True, basket=True),
    "passersby/old_man": dict(skin="#d4a07a", hair="#d8d4cc", top="#6a5a48", legs="#4a4038",
                              moustache="#d8d4cc", old=True, stick=True),
    "passersby/boy": dict(skin="#ecbc94", hair="#2a1e18", top="#3a7ac0", legs="#2f3440",
                          young=True, ball=True),
}

POSES = {
    # name: (leg swing, arm swing, lean, bounce), angles in degrees
    "": (0, 4, 0, 0),
    "_walk1": (22, 20, 3, 0), "_walk2": (-22, -20, 3, 0),
    "_run1": (40, 45, 10, -4), "_run2": (-40, -45, 10, -4),
}


def limb(x, y, length, angle, width, color):
    a = math.radians(angle)
    x2, y2 = x + math.sin(a) * length, y + math.cos(a) * length
    return [path("M%g %g L%g %g" % (x, y, x2, y2), "none", INK, width + 5),
            path("M%g %g L%g %g" % (x, y, x2, y2), "none", color, width)], (x2, y2)


def figure(p, pose):
    legs, arms, lean, bounce = POSES[pose]
    out = []
    cx = W / 2
    hip = (cx, HIP_Y + bounce)
    shoulder = (cx + lean * 0.8, SHOULDER_Y + bounce)
    torso_w = 30 if p.get("thin") else (40 if p.get("round") else 34)
    if p.get("young"):
        torso_w -= 4
    long_clothes = p.get("dress") or p.get("chador") or p.get("robe")
    # the far arm and leg first, darker
    far = shade(p["legs"], 0.75)
    if not long_clothes:
        o, (fx, fy) = limb(hip[0] - 4, hip[1], 88, -legs, 13, far)
        out += o + [ellipse(fx + 5, fy + 2, 10, 6, "#2a2420")]
    o, _ = limb(shoulder[0] - 6, shoulder[1] + 6, 56, arms, 10, shade(p["top"], 0.75))
    out += o
    if long_clothes:
        sway = legs * 0.25
        top, hem = shoulder[1] - 6, 246
        out.append(path("M%g %g L%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
            shoulder[0] - torso_w / 2, top, shoulder[0] + torso_w / 2, top,
            cx + torso_w / 2 + 14 + sway, hem, cx + sway, hem + 5, cx - torso_w / 2 - 14 + sway,
            hem, shoulder[0] - torso_w / 2, top), p["top"]))
        out.append(path("M%g %g Q%g %g %g %g" % (cx + 4, top + 60, cx + 8 + sway, 180,
                                                 cx + 6 + sway, hem), "none",
                        shade(p["top"], 0.7), 3))
        for s in (-1, 1):
            out.append(ellipse(cx + s * 9 + sway * (1 + s), 250, 9, 5, "#2a2420"))
    else:
        o, (nx, ny) = limb(hip[0] + 4, hip[1], 88, legs, 14, p["legs"])
        out += o + [ellipse(nx + 5, ny + 2, 10, 6, "#2a2420")]
        out.append(rect(shoulder[0] - torso_w / 2, shoulder[1] - 6, torso_w, hip[1] - shoulder[1]
                        + 12, p["top"], INK, 3, rx=10))
        if p.get("stripes"):
            for y in range(int(shoulder[1]) + 8, int(hip[1]), 14):
                out.append(path("M%g %g L%g %g" % (shoulder[0] - torso_w / 2 + 3, y,
                                                   shoulder[0] + torso_w / 2 - 3, y), "none",
                                p["stripes"], 5))
        if p.get("apron"):
            out.append(rect(shoulder[0] - torso_w / 2 + 4, shoulder[1] + 20, torso_w - 8,
                            hip[1] - shoulder[1] + 30, p["apron"], INK, 2, rx=4))
    # head
    hx, hy = shoulder[0] + lean * 0.6, HEAD_Y + bounce
    out.append(rect(hx - 5, hy + 18, 10, 16, p["skin"], None))
    if p.get("chador"):
        out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            hx - 28, hy + 30, hx - 30, hy - 34, hx, hy - 34, hx + 30, hy - 34, hx + 26, hy + 34),
            p["top"]))
    out.append(ellipse(hx + 2, hy, 20, 23, p["skin"]))
    if p.get("scarf") or p.get("chador"):
        c = p["hair"] if p.get("scarf") else p["top"]
        out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            hx - 22, hy + 22, hx - 26, hy - 30, hx + 4, hy - 26, hx + 26, hy - 24, hx + 20,
            hy - 6, hx + 4, hy - 14, hx - 10, hy + 22), c))
    else:
        out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            hx - 19, hy + 4, hx - 20, hy - 26, hx + 4, hy - 24, hx + 22, hy - 22, hx + 21,
            hy - 8, hx + 4, hy - 12, hx - 19, hy + 4), p["hair"]))
    if p.get("cap"):
        out.append(path("M%g %g Q%g %g %g %g Z" % (hx - 20, hy - 10, hx, hy - 40, hx + 20,
                                                   hy - 10), p["cap"]))
        out.append(path("M%g %g L%g %g" % (hx + 10, hy - 10, hx + 30, hy - 8), "none", INK, 4))
    if p.get("beard"):
        out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            hx - 14, hy + 6, hx + 4, hy + (40 if p.get("old") else 30), hx + 22, hy + 4,
            hx + 6, hy + 12, hx - 14, hy + 6), p["beard"]))
    if p.get("moustache"):
        out.append(path("M%g %g Q%g %g %g %g" % (hx + 8, hy + 10, hx + 16, hy + 6, hx + 22,
                                                 hy + 12), "none", p["moustache"], 5))
    out.append(ellipse(hx + 12, hy - 2, 3, 3.5, INK, None))
    out.append(path("M%g %g L%g %g L%g %g" % (hx + 21, hy + 2, hx + 26, hy + 8, hx + 21,
                                              hy + 10), p["skin"], INK, 2.5))
    # the near arm, with what the figure carries
    o, (ax, ay) = limb(shoulder[0] + 6, shoulder[1] + 6, 56, -arms if not p.get("lantern")
                       else 55, 10, p["top"])
    out += o + [ellipse(ax, ay, 7, 7, p["skin"])]
    if p.get("lantern"):
        out.insert(0, ellipse(ax + 4, ay + 26, 44, 44, "url(#glow)", None))
        out += [path("M%g %g L%g %g" % (ax, ay, ax + 2, ay + 10), "none", INK, 3),
                rect(ax - 8, ay + 10, 20, 30, "#ffd36a", INK, 3, rx=3),
                path("M%g %g Q%g %g %g %g Z" % (ax + 2, ay + 34, ax - 4, ay + 24, ax + 2, ay + 16),
                     "#ff8a1f", None)]
    if p.get("stick"):
        out.append(path("M%g %g L%g 252" % (ax + 2, ay, ax + 10), "none", "#6a4a2a", 6))
    if p.get("basket"):
        out.append(path("M%g %g L%g %g L%g %g L%g %g Z" % (ax - 16, ay, ax + 16, ay, ax + 12,
                                                           ay + 22, ax - 12, ay + 22), "#c9913e"))
    if p.get("ball"):
        out.append(ellipse(ax + 10, 238 - abs(legs) * 0.6, 11, 11, "#e84a3a"))
    defs = radial_gradient("glow", "#ffd873", "#ffb347", 0.85, 0) if p.get("lantern") else ""
    return document(W, H, out, defs)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content") / "art"
    for name, p in FIGURES.items():
        for pose in POSES:
            out = root / (name + pose + ".svg")
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_text(figure(p, pose))


if __name__ == "__main__":
    main()
