"""Wall treatments, which fill a room's back wall in one colour, and windows, which show the world outside."""

from drawing import circle, ellipse, line, path, rect
from palette import CREAM, GOLD, INK, RARE, SKY, WHITE, WOOD, mix

from .shapes import FINE, GLOW, LEAF, SEA, SPACE, STEEL, around, ball, block, dot, puff, sparkle, star, tube

WIDTH = 1080
HEIGHT = 260


def _darker(colour, amount=0.1):
    return mix(colour, INK, amount)


def _lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


def _grid(step_x, step_y):
    """Points in staggered rows."""
    return [(x + row % 2 * step_x // 2, y) for row, y in enumerate(range(14, HEIGHT, step_y))
            for x in range(0, WIDTH, step_x)]


def _wainscot(colour):
    return [rect(0, 196, WIDTH, 64, _darker(colour, 0.16), 0, 0), line("M0 196h1080", _lighter(colour, 0.6), 8),
            line("".join(f"M{x} 212h62v32h-62z" for x in range(14, WIDTH, 90)), _darker(colour, 0.28), 3)]


def stripes(colour):
    return [line("".join(f"M{x} 0v200" for x in range(30, WIDTH, 60)), _lighter(colour, 0.4), 28), _wainscot(colour)]


def dots(colour):
    return [line("".join(f"M{x} {y}h.1" for x, y in _grid(64, 36)), _lighter(colour, 0.45), 14), _wainscot(colour)]


def diamonds(colour):
    pattern = "".join(f"M{x} {y}l14 20l-14 20l-14-20z" for x, y in _grid(72, 44))
    return [path(pattern, _lighter(colour, 0.18), 0), _wainscot(colour)]


def bricks(colour):
    courses = _grid(72, 31)
    return [path("".join(f"M{x} {y}h72v31h-72z" for x, y in courses[::7]), _darker(colour, 0.08), 0),
            line("".join(f"M{x} {y + 31}v-31h72" for x, y in courses), _lighter(colour), 3)]


def tiles(colour):
    checks = "".join(f"M{x} {y}h30v30h-30z" for y, start in ((170, 0), (200, 30), (230, 0))
                     for x in range(start, WIDTH, 60))
    return [rect(0, 170, WIDTH, 90, _lighter(colour, 0.7), 0, 0), path(checks, _darker(colour, 0.14), 0),
            line("M0 168h1080", _darker(colour, 0.3), 6)]


def boards(colour):
    return [path("".join(f"M{x} 0h45v260h-45z" for x in range(0, WIDTH, 135)), _lighter(colour, 0.1), 0),
            line("".join(f"M{x} 0v260" for x in range(0, WIDTH, 45)), _darker(colour, 0.16), 3)]


def barn(colour):
    braces = "".join(f"M{x} 184l180 72m-180 0l180-72v76" for x in range(0, WIDTH, 180))
    return [boards(colour), line(braces + "M0 182h1080", _lighter(colour, 0.65), 10)]


def planks(colour):
    return [line("".join(f"M{x} {y + 35}v-35h270m-258 17h.1" for x, y in _grid(270, 35)), _darker(colour, 0.2), 4)]


def hull(colour):
    ribs = "".join(f"M{x} 0q{(x - 540) // 12} 130 0 260" for x in range(90, WIDTH, 180))
    return [planks(colour), line(ribs, _darker(colour, 0.28), 22)]


def panels(colour):
    plates = [rect(x + 6, y, 123, 104, _lighter(colour, 0.16), 14, 0) for x in range(0, WIDTH, 135) for y in (24, 140)]
    rivets = "".join(f"M{x + 20} {y}h.1m95 0h.1" for x in range(0, WIDTH, 135) for y in (38, 114, 154, 230))
    return [plates, line(rivets, _darker(colour, 0.22), 6)]


def honeycomb(colour):
    return line("".join(f"M{x} {y + 60}v-30l35-20l35 20" for x, y in [(a, b - 30) for a, b in _grid(70, 50)]),
                _lighter(colour, 0.22), 4)


def foam(colour):
    across = "".join(f"M{x} {y}h34m-34 14h34m-34 14h34m26-31v34m14-34v34m14-34v34" for x, y in _grid(112, 52))
    return line(across, _lighter(colour, 0.13), 8)


def rock(colour):
    spikes = "".join(f"M{x} 10l22 {26 + x * 7 % 37}l24-{26 + x * 7 % 37}z" for x in range(10, WIDTH, 83))
    return [[ellipse(x + y % 41, y + x % 29, 20 + x % 17, 11 + x % 9, _darker(colour) if x % 3 else _lighter(colour), 0)
             for x, y in _grid(131, 58)], path(spikes, _darker(colour, 0.25), 0)]


def glazing(colour):
    hedge = [dot(x, 250 - x * 7 % 26, 46, mix(colour, LEAF, 0.5)) for x in range(20, WIDTH, 66)]
    bars = "".join(f"M{x} 260v-170q0-60 54-72q54 12 54 72" for x in range(0, WIDTH, 108))
    return [hedge, line(bars + "M0 176h1080", _lighter(colour, 0.7), 6)]


def starfield(colour):
    return [[sparkle(x + y % 53, y + x % 31, 4 + x % 7, _lighter(colour, 0.6)) for x, y in _grid(113, 50)],
            _wainscot(colour)]


def rays(colour):
    return path("".join(f"M540 300L{x} 0h110z" for x in range(-1000, 2100, 230)), _lighter(colour, 0.22), 0)


def bamboo(colour):
    joints = "".join(f"M{x + 5} {y + x * 5 % 47}h20" for x in range(0, WIDTH, 30) for y in (30, 110, 190))
    return line("".join(f"M{x} 0v260" for x in range(0, WIDTH, 30)) + joints, _darker(colour, 0.16), 4)


def _town_view():
    return [puff(16, -22, 0.5, WHITE, 0), path("M-48 48v-42h22v-20h24v36h18v-22h32v48z", "#6d9fd4", 0),
            line("M-18-4h8M-18 10h8M-40 20h8M26 12h12M26 26h12", GLOW, 5)]


def _field_view():
    return [dot(22, -20, 12, GOLD), path("M-48 48v-30q30-26 60 0q18-14 36-10v40z", LEAF, 0),
            path("M-48 48v-8q50-24 96-6v14z", "#e3c95c", 0)]


def _sash(view, frame):
    return [rect(-48, -48, 96, 96, SKY, 0, 0), view, tube("M-48-48h96v96h-96z", frame, 5),
            line("M0-46v92M-46 0h92", frame, 5), block(0, 60, 120, 13, frame, 4)]


def curtained(floor):
    drapes = "M-60-54h34q0 44-24 62l6 40h-16zM60-54h-34q0 44 24 62l-6 40h16z"
    return [_sash(_town_view(), WHITE), path(drapes, floor.accent, FINE), tube("M-64-55h128", WOOD, 4)]


def blinded(floor):
    return [_sash(_town_view(), STEEL), [rect(-54, y, 108, 11, CREAM, 3, 3) for y in (-34, -45)],
            block(0, -44, 114, 13, floor.accent, 3)]


def arched(_floor):
    arch = "M-48 48v-52a48 54 0 0 1 96 0v52z"
    return [path(arch, SKY, 0), _town_view(), tube(arch, CREAM, 5), line("M0-56v102M-46-6h92", CREAM, 5),
            block(0, 60, 120, 13, CREAM, 4)]


def shuttered(floor):
    return [[[block(x, 50, 22, 100, floor.accent, 3), line(f"M{x - 4}-20h8m-8 20h8m-8 20h8", INK, 3)]
             for x in (-58, 58)],
            _sash(_field_view(), CREAM)]


def hayloft(_floor):
    gable = "M-48 48v-72l48-34l48 34v72z"
    return [path(gable, SKY, 0), _field_view(), tube(gable, CREAM, 7)]


def _bolted(colour):
    return [circle(0, 0, 56, colour, 5), [dot(x, y, 3) for x, y in around(10, 49)]]


def earth_port(_floor):
    return [_bolted(STEEL), circle(0, 0, 42, SPACE, FINE), ball(10, -6, 18, RARE, 0), dot(5, -11, 8, LEAF),
            dot(17, 2, 6, LEAF), sparkle(-22, -12, 7), sparkle(-8, 24, 5)]


def crater_port(floor):
    return [rect(-62, -48, 124, 96, floor.accent, 28, 5), rect(-51, -37, 102, 74, SPACE, 18, FINE),
            path("M-49 16q44-20 98-2v6q0 15-16 15h-66q-16 0-16-15z", STEEL, 0), ellipse(10, 22, 14, 5, "#939fbd", 0),
            sparkle(-24, -16, 7), star(22, -16, 8, GOLD, 0)]


def porthole(_floor):
    return [_bolted(GOLD), circle(0, 0, 42, SKY, 0), path("M-42 4q10-9 21 0t21 0t21 0t21 0a42 39 0 0 1-84 0z", SEA, 0),
            puff(-8, -18, 0.42, WHITE, 0), circle(0, 0, 42, "none", FINE)]


def sea_hatch(_floor):
    return [rect(-50, -44, 100, 88, "#ffd9a0", 0, 0), dot(-14, 8, 20, "#ff9f5c"), rect(-50, 10, 100, 34, SEA, 0, 0),
            path("M22 8v-30l16 24h-16m-10 6h30l-6 7h-18z", WHITE, 2),
            tube("M-56-44h112M-56 44h112M-50-50v100M50-50v100", WOOD, 7)]
