"""Compound shapes that the figures and their sceneries have in common."""

from math import cos, pi, sin

from drawing import OUTLINE, circle, line, path, place, polygon
from palette import shade


def shaded(data, colour, lit, scale=0.9, dark=None):
    """A convex shape with a rim of shade on the side away from its `lit` point."""
    inner = place(path(data, colour, 0), lit[0] * (1 - scale), lit[1] * (1 - scale), scale)
    return [path(data, dark or shade(colour), 0), inner, line(data)]


def tube(data, colour, width, outline=OUTLINE):
    return [line(data, width=width + 2 * outline), line(data, colour, width)]


def puffs(circles, colour, outline=OUTLINE):
    """Overlapping circles with one outline round them all."""
    rim = [circle(x, y, radius, colour, outline * 2) for x, y, radius in circles] if outline else []
    return [rim, [circle(x, y, radius, colour, 0) for x, y, radius in circles]]


def arc_points(x, y, radius_x, radius_y, start, end, count):
    angles = ((start + (end - start) * i / (count - 1)) * pi / 180 for i in range(count))
    return [(x + radius_x * cos(angle), y + radius_y * sin(angle)) for angle in angles]


def star(x, y, radius, colour, outline=OUTLINE, opacity=None):
    corners = [(i * pi / 5, radius * (0.5 if i % 2 else 1)) for i in range(10)]
    return polygon([(x + reach * sin(a), y - reach * cos(a)) for a, reach in corners], colour, outline, opacity)


def mirrored(parts):
    return [parts, place(parts, flip=True)]
