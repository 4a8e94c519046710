"""Lays a floor's walls and props out as a room, stage by stage."""

from drawing import circle, ellipse, line, path, place, rect
from palette import CREAM, GOLD, INK, RED, SAND, WHITE, WOOD, light, mix, shade

from . import props, walls
from .props import CEILING, LOW, TALL, WALL
from .shapes import FINE, GLOW, IRON, STEEL, TIMBER, block, box, dot, sparkle, star, tube

WIDTH, HEIGHT = 1080, 300
STAGES = 8
BASE = 270
WALL_HEIGHT = 104

FRAMES = {"main": "#e9d2a6", "moon": STEEL, "cove": TIMBER}
FLOORINGS = {"main": "#c98f58", "moon": "#7783ab", "cove": "#dcb377"}

# Each plan gives the x of the machine, the two windows, the two pictures and the tall prop.
PLANS = (
    (470, (100, 840), (238, 980), 700),
    (330, (100, 840), (565, 980), 702),
    (750, (240, 980), (100, 515), 378),
    (610, (240, 980), (100, 842), 380),
)


def _flooring(world):
    colour = FLOORINGS[world]
    seams = "".join(f"M{x} 258l{(x - 540) // 22} 30" for x in range(30, WIDTH, 68))
    return [rect(0, 256, WIDTH, 44, colour, 0, 0), line(seams, shade(colour), 3), line("M0 256h1080", INK, FINE)]


def _frame(colour):
    """The pillars and slabs around a room, which join those of the floors above and below."""
    return [rect(0, 10, WIDTH, 14, INK, 0, 0, 0.14), rect(-6, -6, 1092, 16, colour, 0, 5),
            rect(-6, 288, 1092, 18, shade(colour), 0, 5),
            [[rect(x, -6, 20, 312, colour, 0, 5), line(f"M{x + 7} 0v300", light(colour), 3)] for x in (2, 1058)]]


def _standing(parts, x, half_width):
    return place([ellipse(0, 1, half_width, 7, INK, 0, 0.2), parts], x, BASE)


def _furnishings(floor, plan, stage):
    """The props that have arrived by this stage, sorted by the kind of spot they take."""
    _, windows, pictures, tall = plan
    free = {LOW: [*windows, pictures[0]], WALL: list(pictures), TALL: [tall], CEILING: [0]}
    placed = {spot: [] for spot in free}
    for prop in floor.props[:stage + 1]:
        x = free[prop.spot].pop(0)
        if prop.spot in (LOW, TALL):
            placed[prop.spot].append(_standing(prop(floor), x, 66))
        else:
            placed[prop.spot].append(place(prop(floor), x, WALL_HEIGHT - 8 if prop.spot == WALL else 0))
    return placed


def _splendour(floor, plan):
    """What stands in front in a finished room."""
    machine, windows, pictures, _ = plan
    columns = sorted(windows + pictures)
    chandeliers = [(a + b) / 2 for a, b in zip(columns, columns[1:]) if not a < machine < b and b - a < 200]
    drape = [path("M20 8h58q-4 60-46 96l12 60h-24z", RED, FINE), line("M42 18q-2 36-14 62", shade(RED), 4),
             tube("M22 104h12", GOLD, 5)]
    return [_standing(place(props.trophy(floor), scale=0.92), pictures[1], 52), drape, place(drape, WIDTH, flip=True),
            [place(props.chandelier(), x, 2, 0.8) for x in chandeliers],
            [sparkle(x, 44 + x * 37 % 170, 7 + x % 7, GLOW if x % 2 else WHITE) for x in range(64, 1040, 79)]]


def room(world, floor, plan, stage):
    machine, windows, pictures, tall = plan
    lavish = stage == STAGES - 1
    placed = _furnishings(floor, plan, stage)
    carpet = [rect(0, 260, WIDTH, 28, "#c9384a", 0, 0), line("M0 262h1080M0 283h1080", GOLD, 3)]
    # Lamps light the empty spots until a prop takes their place.
    lamps = [*pictures[len(placed[WALL]):], *([] if placed[TALL] else [tall])]
    return [rect(0, 0, WIDTH, HEIGHT, floor.colour, 0, 0), floor.wall(floor.colour), _flooring(world),
            carpet if lavish else "",
            [place(floor.window(floor), x, WALL_HEIGHT) for x in windows],
            [place(floor.lamp(floor), x, 8) for x in lamps],
            placed[WALL], placed[CEILING], placed[TALL], _standing(floor.machine(), machine, 160), placed[LOW],
            _splendour(floor, plan) if lavish else "", _frame(GOLD if lavish else FRAMES[world])]


def icon(floor):
    backing = mix(floor.colour, WHITE, 0.35)
    return [box(6, 6, 180, 180, floor.accent, 40, 6), circle(96, 93, 74, backing, FINE),
            star(96, 93, 70, mix(backing, WHITE, 0.4), 0, 12, 0.72), place(floor.emblem(), 96, 93, 1.22)]


def _boarded_window(x):
    boards = [place([block(0, 12, 150, 24, colour, 3), dot(-62, 0, 3), dot(62, 0, 3)], 0, y, angle=turn)
              for y, turn, colour in ((-26, -9, WOOD), (30, -5, WOOD), (2, 14, light(WOOD)))]
    return place([rect(-54, -56, 108, 112, "#2c3354", 6, 5), boards], x, 120)


def for_rent(world):
    wall = {"main": walls.bricks, "moon": walls.panels, "cove": walls.hull}[world]
    colour = {"main": "#858099", "moon": "#606a94", "cove": "#7d6a66"}[world]
    web = line("M22 10l84 24M22 10l58 60M22 10l22 86M96 10q-8 12-4 20q-22 8-22 30q-22 0-30 22q-10-4-18 2"
               "M60 10q-2 22-12 26q-10 12-26 10", STEEL, 2)
    key = tube("M-24 0h84v20M38 0v14M-24 0a20 20 0 1 0-40 0a20 20 0 1 0 40 0", GOLD, 9)
    sign = [line("M-80-56l80-62l80 62", INK, 4), box(-130, -60, 260, 130, RED, 14),
            rect(-114, -45, 228, 96, CREAM, 8, FINE), key]
    sheet = [path("M-70 0q6-30 6-60q14-16 28-6q0-34 40-32t44 34q24 0 22 64q-18-10-34 0q-20-10-36 0q-36-12-70 0z", STEEL,
                  5),
             line("M-30-52v34M34-56v36", shade(STEEL), 4)]
    return [rect(0, 0, WIDTH, HEIGHT, colour, 0, 0), wall(colour), _flooring(world),
            rect(0, 256, WIDTH, 44, INK, 0, 0, 0.35),
            _boarded_window(230), _boarded_window(850), web, place(web, WIDTH, flip=True),
            place(sign, 540, 130, angle=-3),
            _standing(sheet, 130, 76),
            _standing([block(0, 0, 76, 58, shade(SAND)), block(8, -58, 52, 38, SAND)], 976, 46),
            _standing([tube("M0-30l26-120", WOOD, 5), path("M-22 0l12-36h24l4 36z", SAND, FINE)], 716, 26),
            _frame(FRAMES[world])]


def blinds(world):
    colour = {"main": SAND, "moon": STEEL, "cove": WOOD}[world]
    return [[box(22, y, 1036, 30, colour, 4, FINE) for y in range(0, 270, 30)],
            line("M200 0v270M880 0v270", shade(colour), 8),
            box(20, 268, 1040, 22, IRON), circle(540, 279, 12, GOLD, FINE)]
