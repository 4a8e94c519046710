"""Shaded solids and the extra colours that the building is made of."""

import math

from drawing import circle, ellipse, line, path, place, polygon, rect
from palette import GOLD, INK, WHITE, light, shade

FINE = 4
STEEL = "#c3cde0"
IRON = "#566082"
GLASS = "#c9f1fb"
LEAF = "#5cbf58"
LIME = "#a6e65a"
STRAW = "#f2cd63"
TIMBER = "#80502f"
BRICK = "#c9644d"
SEA = "#2aa5d6"
GLOW = "#fff0a0"
SPACE = "#191c4a"


def box(x, y, width, height, colour, radius=6, outline=5):
    band = min(14, height * 0.26)
    gleam = line(f"M{x + 10:g} {y + 9:g}h{width * 0.4:.0f}", light(colour), 4) if min(width, height) > 28 else ""
    return [rect(x, y, width, height, shade(colour), radius, 0), rect(x, y, width, height - band, colour, radius, 0),
            gleam, rect(x, y, width, height, "none", radius, outline)]


def block(x, bottom, width, height, colour, radius=6):
    """A box given by the middle of its base."""
    return box(x - width / 2, bottom - height, width, height, colour, radius)


def egg(x, y, radius_x, radius_y, colour, outline=5):
    return [ellipse(x, y, radius_x, radius_y, shade(colour), 0),
            ellipse(x - radius_x * 0.07, y - radius_y * 0.1, radius_x * 0.89, radius_y * 0.86, colour, 0),
            ellipse(x - radius_x * 0.4, y - radius_y * 0.48, radius_x * 0.22, radius_y * 0.15, light(colour), 0),
            ellipse(x, y, radius_x, radius_y, "none", outline)]


def ball(x, y, radius, colour, outline=5):
    return egg(x, y, radius, radius, colour, outline)


def shape(data, colour):
    return path(data, colour, 5)


def tube(data, colour, width=8):
    return [line(data, INK, width + 9), line(data, colour, width)]


def dot(x, y, radius, colour=INK, opacity=None):
    return circle(x, y, radius, colour, 0, opacity)


def around(count, radius, turn=0):
    """Evenly spaced points on a circle, clockwise from the top."""
    angles = (math.radians(turn) + math.tau * i / count for i in range(count))
    return [(round(radius * math.sin(a), 1), round(-radius * math.cos(a), 1)) for a in angles]


def star(x, y, radius, colour=GOLD, outline=FINE, points=5, waist=0.48):
    corners = zip(around(points, radius), around(points, radius * waist, 180 / points))
    return place(polygon([corner for pair in corners for corner in pair], colour, outline), x, y)


def sparkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, colour, 0, 4, 0.28)


def eye(x, y, radius=9):
    return [circle(x, y, radius, WHITE, 3), dot(x + radius * 0.15, y, radius * 0.48)]


def tyre(x, y, radius, hub=STEEL):
    return [star(x, y, radius + 2, "#343a58", FINE, 14, 0.9), ball(x, y, radius * 0.55, hub, FINE), dot(x, y, 4)]


def spoked_wheel(x, y, radius, colour):
    spokes = "".join(f"M0 0L{a} {b}" for a, b in around(8, radius))
    rim = f"M{-radius} 0a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"
    return place([tube(spokes, colour, 3), tube(rim, colour, 6), circle(0, 0, 8, GOLD, FINE)], x, y)


def gauge(x, y, radius=15):
    return [circle(x, y, radius, WHITE, FINE), line(f"M{x} {y}l{radius * 0.45:.0f} {-radius * 0.5:.0f}", "#e04848", 4)]


def puff(x, y, scale=1, colour=WHITE, outline=FINE):
    return place(path("M-24 12a14 14 0 0 1-2-27a19 19 0 0 1 36-6a17 17 0 1 1 10 33z", colour, outline), x, y, scale)


def legs(half_width, height, colour=TIMBER):
    return [rect(x - 6, -height, 12, height, colour, 3, FINE) for x in (-half_width, half_width)]


def table(width, height, colour):
    return [legs(width / 2 - 16, height, shade(colour)), block(0, 16 - height, width, 16, colour)]


def awning(width, top, colour, stripes=7):
    step = width / stripes
    cloth = f"h{step:.1f}v26a{step / 2:.1f} 14 0 0 1 {-step:.1f} 0z"
    return [path(f"M{i * step - width / 2:.1f} {top}{cloth}", WHITE if i % 2 else colour, FINE) for i in range(stripes)]


def gradient(name, colours, height):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return (f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">'
            f"{stops}</linearGradient></defs>")
