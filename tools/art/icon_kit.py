"""Shaded shapes for icons. An icon is drawn around the origin, within 90 units of it in each direction."""

import math
import re

from drawing import OUTLINE, circle, ellipse, flatten, line, path, place, polygon, rect, save
from palette import INK, WHITE, mix

SIZE = 192
STEEL = "#c3ccdd"
IRON = "#66729b"
SKIN = "#f8c9a0"
BRONZE = "#d98a4e"
AMBER = "#d98a12"
PINE = "#237a3c"
BARK = "#80502f"
MINT = "#7be8c4"


def _lit(colour):
    return f"url(#lit{colour[1:]})"


def _lighting(code):
    """A hard-edged gradient lays a crescent of shade on any shape, with no need for clipping."""
    colour = "#" + code
    dark = mix(colour, "#b8480f" if colour[1:3] == "ff" and int(code[4:], 16) < 0x60 else INK, 0.2)
    stops = ((0, mix(colour, WHITE, 0.22)), (0.6, colour), (0.975, colour), (1, dark))
    return (f'<radialGradient id="lit{code}" cx="0.34" cy="0.26" r="0.7">'
            + "".join(f'<stop offset="{offset}" stop-color="{stop}"/>' for offset, stop in stops) + "</radialGradient>")


def shape(data, colour):
    return path(data, _lit(colour))


def box(x, y, width, height, colour, radius=8):
    return rect(x, y, width, height, _lit(colour), radius)


def disc(x, y, radius, colour):
    return circle(x, y, radius, _lit(colour))


def oval(x, y, radius_x, radius_y, colour):
    return ellipse(x, y, radius_x, radius_y, _lit(colour))


def dot(x, y, radius, colour=INK):
    return circle(x, y, radius, colour, 0)


def patch(data, colour, opacity=None):
    return path(data, colour, 0, opacity)


def bar(data, colour, width=12):
    """A thick stroke with an outline of its own."""
    return [line(data, INK, width + 2 * OUTLINE), line(data, colour, width)]


def ring(x, y, radius, colour, width=10):
    return bar(f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z",
               colour, width)


def gloss(data, width=7):
    return line(data, WHITE, width, 0.65)


def spikes(outer, inner, count, x=0, y=0):
    corners = ((inner if i % 2 else outer, math.pi * i / count) for i in range(2 * count))
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in corners]


def star(x, y, radius, colour, outlined=True):
    corners = spikes(radius, radius * 0.52, 5, x, y)
    return polygon(corners, _lit(colour)) if outlined else polygon(corners, colour, 0)


def burst(outer, inner, count, colour):
    return polygon(spikes(outer, inner, count), _lit(colour))


def sparkle(x, y, radius, colour=WHITE, outline=3):
    return place(path(f"M0 {-radius}Q3 -3 {radius} 0Q3 3 0 {radius}Q-3 3 {-radius} 0Q-3 -3 0 {-radius}Z",
                      colour, outline), x, y)


def put(parts, x=0, y=0, scale=1, angle=0, flip=False):
    """Places a drawing, keeping its outline close to the common weight."""
    if scale != 1:
        parts = f'<g stroke-width="{OUTLINE / scale ** 0.65:.1f}">{flatten(parts)}</g>'
    return place(parts, x, y, scale, angle, flip)


def tilt(parts, angle, scale=1):
    return put(parts, 0, 0, scale, angle)


def mirrored(*parts):
    return [parts, place(parts, flip=True)]


def around(parts, count):
    return [place(parts, angle=360 * i / count) for i in range(count)]


def write(family, sprites, width=SIZE, height=SIZE, scale=1):
    for name, parts in sprites.items():
        body = put(parts, width // 2, height // 2, scale)
        gradients = "".join(_lighting(code) for code in sorted(set(re.findall(r"#lit(\w{6})", body))))
        save(family, name, width, height, [f"<defs>{gradients}</defs>" if gradients else "", body])
