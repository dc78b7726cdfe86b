"""Small helpers shared by the art scripts: one ink colour, shapes as SVG text."""

import pathlib
import sys

INK = "#2b211c"


def shade(color, f):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    c = [max(0, min(255, int(v * f))) for v in c]
    return "#%02x%02x%02x" % tuple(c)


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


def _stroke(stroke, width):
    if not stroke:
        return ""
    return (' stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"'
            % (stroke, width))


def path(d, fill="none", stroke=INK, width=3, extra=""):
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, _stroke(stroke, width), extra)


def rect(x, y, w, h, fill, stroke=INK, width=3, rx=0, extra=""):
    r = ' rx="%g"' % rx if rx else ""
    return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s"%s%s/>' % (
        x, y, w, h, r, fill, _stroke(stroke, width), extra)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=3, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        cx, cy, rx, ry, fill, _stroke(stroke, width), extra)


def poly(points, fill, stroke=INK, width=3, extra=""):
    d = "M" + " L".join("%g %g" % p for p in points) + " Z"
    return path(d, fill, stroke, width, extra)


def document(w, h, parts, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (w, h, w, h) + d + "".join(parts) + "</svg>\n")


def vertical_gradient(name, top, bottom, top_opacity=1, bottom_opacity=1):
    # Percentages: the picture reader ignores bare fractions in gradients.
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0%%" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="%g"/></linearGradient>'
            % (name, top, top_opacity, bottom, bottom_opacity))


def radial_gradient(name, inner, outer, inner_opacity=1, outer_opacity=0):
    return ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
            '<stop offset="0%%" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="%g"/></radialGradient>'
            % (name, inner, inner_opacity, outer, outer_opacity))


def write_art(art):
    """Writes each picture of `art` (name: drawing function) under the content folder named
    on the command line (default: content)."""
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content") / "art"
    for name, draw in art.items():
        out = root / (name + ".svg")
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(draw())
