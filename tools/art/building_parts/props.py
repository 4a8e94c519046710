"""Furniture shared by the rooms. Each takes its floor, for the accent colour and the emblem.

Standing props have their origin at the middle of their base, hanging ones at their centre; all are up to 136 px wide.
"""

import re

from drawing import circle, ellipse, flatten, line, path, place, rect
from palette import CREAM, GOLD, INK, MONEY, NAVY, PINK, RARE, RED, SAND, SKY, WHITE, WOOD, light, shade

from .shapes import (FINE, GLASS, GLOW, IRON, LEAF, LIME, STEEL, STRAW, TIMBER, around, ball, block, box, dot, egg,
                     gauge, legs, shape, sparkle, spoked_wheel, star, table, tube, tyre)

LOW, TALL, WALL, CEILING = "low", "tall", "wall", "ceiling"
PARTY = (RED, GOLD, RARE, MONEY, PINK)


def stands(spot):
    """Records which kind of spot in a room a prop needs."""
    def record(prop):
        prop.spot = spot
        return prop
    return record


def mark(floor, x, y, scale):
    return place(floor.emblem(), x, y, scale)


@stands(LOW)
def crates(floor):
    return [block(-30, 0, 62, 54, WOOD), block(33, 0, 62, 54, light(WOOD)), block(0, -54, 66, 54, SAND),
            line("M-54-8l48-38M10-18h46M10-36h46", TIMBER, 4), mark(floor, 0, -82, 0.38)]


@stands(LOW)
def wares(floor):
    return [table(128, 58, WOOD),
            path("M-60-58h120v26q-15 14-30 0q-15 14-30 0q-15 14-30 0q-15 14-30 0z", floor.accent, 4),
            mark(floor, -29, -85, 0.54), mark(floor, 29, -85, 0.54)]


@stands(LOW)
def sacks(floor):
    sack = [shape("M-30 0q-16-40 16-66l-8-16h44l-8 16q32 26 16 66z", CREAM), line("M-14-66h28", floor.accent, 7)]
    return [place(sack, 32, 0, 0.8), place(sack, -18, 0, 1.15), mark(floor, -18, -34, 0.4)]


@stands(LOW)
def till(floor):
    return [block(0, 0, 112, 60, floor.accent), block(0, -56, 126, 14, CREAM), star(0, -30, 16, WHITE, 0),
            rect(-24, -122, 32, 26, MONEY, 3, FINE), shape("M-38-70l10-34h56l10 34z", GOLD),
            [dot(x, y, 3.5) for x in (-14, 0, 14) for y in (-93, -81)]]


@stands(LOW)
def ballot_box(floor):
    return [place([rect(-18, -40, 36, 44, WHITE, 3, FINE), line("M-8-22l6 7l11-15", MONEY, 5)], 0, -84, angle=10),
            block(0, 0, 88, 76, floor.accent), block(0, -70, 102, 18, light(floor.accent)), star(0, -38, 22, WHITE)]


@stands(LOW)
def sofa(floor):
    return [legs(48, 16), block(0, -30, 112, 58, floor.accent, 20), block(0, -12, 116, 30, light(floor.accent), 10),
            [block(x, -12, 24, 50, floor.accent, 11) for x in (-55, 55)], place(block(0, 0, 34, 32, GOLD, 9), -18, -42)]


@stands(LOW)
def desk(floor):
    return [table(128, 56, CREAM), block(32, 0, 46, 42, floor.accent), dot(32, -24, 4), block(-10, -56, 16, 14, IRON),
            block(-10, -66, 78, 54, IRON), rect(-42, -113, 64, 38, GLASS, 3, 0),
            line("M-34-82l14-14l12 8l22-18", RED, 4),
            block(46, -56, 18, 20, RED, 4)]


@stands(LOW)
def plant(floor):
    leaves = [place(shape("M0 0q-26-42 0-78q26 36 0 78z", colour), 0, -36, angle=turn)
              for turn, colour in ((-48, shade(LEAF)), (48, shade(LEAF)), (-22, LEAF), (22, LEAF), (0, LIME))]
    return [leaves, shape("M-26-36h52l-7 36h-38z", floor.accent), block(0, -32, 62, 15, light(floor.accent))]


@stands(LOW)
def speakers(floor):
    return [block(-26, 0, 70, 108, IRON), ball(-26, -36, 23, floor.accent), dot(-26, -36, 7), ball(-26, -82, 13, STEEL),
            block(38, 0, 52, 62, IRON), ball(38, -32, 16, GOLD), dot(38, -32, 5)]


@stands(LOW)
def safe(floor):
    return [legs(34, 12, IRON), block(0, -8, 96, 84, IRON, 10), rect(-35, -80, 70, 58, STEEL, 6, FINE),
            spoked_wheel(0, -51, 16, floor.accent),
            [block(x, y, 44, 15, MONEY, 3) for x, y in ((-20, -92), (24, -92), (2, -106))]]


def barrel(colour=WOOD):
    return [shape("M-30 0q-16-42 0-84h60q16 42 0 84z", colour),
            line("M-12-80q-6 38 0 76M12-80q6 38 0 76", shade(colour), 3),
            tube("M-35-20h70M-35-64h70", STEEL, 3)]


@stands(LOW)
def barrels(floor):
    return [place(barrel(TIMBER), 36, 0, 0.75), mark(floor, -22, -100, 0.52), place(barrel(), -22)]


def bale(x, bottom):
    return place([block(0, 0, 66, 44, STRAW, 10), line("M-15-41v38M15-41v38", TIMBER, 4),
                  line("M-7-24h12M20-16h7M-27-18h6", shade(STRAW), 3)], x, bottom)


@stands(LOW)
def hay(_floor):
    return [bale(-33, 0), bale(33, 0), bale(-4, -44)]


@stands(LOW)
def churns(floor):
    churn = [shape("M-26 0v-54l12-18v-12h28v12l12 18v54z", STEEL), block(0, -80, 40, 12, IRON),
             rect(-26, -44, 52, 20, floor.accent, 0, FINE)]
    return [place(churn, 32, 0, 0.82), place(churn, -22, 0, 1.1)]


@stands(LOW)
def cart(floor):
    return [tube("M40-50l22-26", TIMBER, 5), mark(floor, -26, -84, 0.5), mark(floor, 16, -88, 0.55),
            shape("M-60-68h110l-12 46h-86z", floor.accent), line("M-46-56h50", light(floor.accent), 4),
            tyre(-30, -16, 15), tyre(22, -16, 15)]


@stands(LOW)
def console(floor):
    return [tube("M36-70l12-32", STEEL, 4), ball(49, -106, 9, RED, FINE), block(0, 0, 96, 44, IRON),
            shape("M-62-40l12-50h92l16 50z", STEEL), rect(-42, -80, 46, 30, NAVY, 4, 3),
            line("M-36-64h8l5-9l8 16l5-7h8", LIME, 3), circle(18, -72, 6, floor.accent, 3), circle(32, -56, 6, GOLD, 3),
            line("M-26-22h52", floor.accent, 6)]


@stands(LOW)
def canisters(floor):
    return [[block(x, 6 - height, 16, 20, IRON, 3), block(x, 0, 38, height, colour, 16),
             rect(x - 19, -height / 2, 38, 12, WHITE, 0, 3)]
            for x, height, colour in ((-40, 74, SKY), (40, 64, GOLD), (0, 98, floor.accent))]


@stands(LOW)
def crystals(floor):
    shard = [shape("M-13 0v-62l13-22l13 22v62z", floor.accent), path("M-9-4v-57l9-15v72z", light(floor.accent), 0)]
    return [place(shard, -18, -12, 0.8, -28), place(shard, 20, -12, 0.9, 24), place(shard, 0, -10, 1.15),
            shape("M-52 0q6-26 30-22q22-12 44 0q24-4 30 22z", IRON), sparkle(-36, -92, 11)]


@stands(LOW)
def cannonballs(_floor):
    heap = ((-36, -28), (0, -28), (36, -28), (-18, -59), (18, -59), (0, -90))
    return [[ball(x, y, 18, IRON) for x, y in heap], block(0, 0, 124, 16, WOOD)]


@stands(LOW)
def loot(_floor):
    coins = ((-34, -14), (-10, -32), (26, -16), (4, -12), (14, -44))
    return [tube("M18-50l18-44M22-92l26 10", STEEL, 5), shape("M-64 0q20-20 34-40q30-44 60 0q14 20 34 40z", GOLD),
            [ellipse(x, y, 9, 5, GLOW, 2) for x, y in coins], path("M-36-52l10-12h14l10 12l-17 18z", RED, FINE),
            sparkle(-40, -80, 12)]


@stands(TALL)
def rack(floor):
    rows = [[mark(floor, -27, y - 25, 0.46), mark(floor, 27, y - 25, 0.46), block(0, y + 10, 124, 11, WOOD, 2)]
            for y in (-136, -74, -12)]
    return [block(0, 0, 124, 200, WOOD), rect(-53, -190, 106, 182, shade(floor.accent), 2, 3), rows]


@stands(TALL)
def vending(floor):
    return [block(0, 0, 116, 196, floor.accent, 12), rect(-46, -180, 70, 122, GLASS, 6, FINE),
            mark(floor, -11, -148, 0.48), mark(floor, -11, -90, 0.48), line("M-44-120h66", INK, 4),
            [circle(41, -166 + 22 * i, 6, PARTY[i], 3) for i in range(3)], rect(-40, -44, 60, 22, NAVY, 5, FINE)]


@stands(TALL)
def cabinets(floor):
    drawers = [[block(0, y, 92, 50, STEEL), rect(-16, y - 32, 32, 12, floor.accent, 3, 3)] for y in (0, -50, -100)]
    return [drawers, [block(x, -150 - 13 * i, 66, 13, WHITE, 2) for i, x in enumerate((0, 7, -5, 4))]]


@stands(TALL)
def bookcase(_floor):
    books = [rect(-49 + 16 * i, y - 34 - (i * 7 + y) % 13, 16, 34 + (i * 7 + y) % 13, PARTY[(i + y) % 5], 2, 3)
             for y in (-13, -74, -135) for i in range(6)]
    return [block(0, 0, 122, 198, WOOD), rect(-52, -188, 104, 178, TIMBER, 2, 3), books,
            [block(0, y, 122, 12, WOOD, 2) for y in (0, -62, -123)]]


@stands(TALL)
def servers(floor):
    units = [[rect(-42, y, 84, 26, NAVY, 4, 3), dot(-28, y + 13, 4.5, LIME), dot(-14, y + 13, 4.5, PARTY[y % 3]),
              line(f"M2 {y + 13}h28", floor.accent, 5)] for y in range(-184, -30, 34)]
    return [block(0, 0, 108, 198, STEEL, 10), units]


@stands(TALL)
def floodlight(floor):
    head = [path("M-34-22l-40-22v88l40-22z", GLOW, 0, 0.6), block(0, 26, 62, 52, floor.accent, 12),
            ellipse(-31, 0, 10, 28, GLOW, 5)]
    return [tube("M0-150v100M-36-3l36-50l36 50M0-50v47", IRON, 5), place(head, 6, -168, angle=-16)]


@stands(TALL)
def standard(floor):
    return [tube("M-46-6v-190", WOOD, 6), block(-42, 0, 48, 14, IRON), ball(-46, -202, 9, GOLD, FINE),
            shape("M-40-188q26-10 52 0t52 0v88q-26 10-52 0t-52 0z", floor.accent), dot(12, -144, 36, CREAM),
            mark(floor, 12, -144, 0.56)]


@stands(TALL)
def scarecrow(floor):
    return [tube("M0-2v-130", WOOD, 7), star(-54, -112, 15, STRAW, 3, 7), star(54, -112, 15, STRAW, 3, 7),
            shape("M-50-126h100v26h-24l4 52h-60l4-52h-24z", floor.accent), path("M0-126l8 34l-8 12l-8-12z", RARE, 3),
            ball(0, -152, 27, SAND), dot(-9, -152, 4), dot(9, -152, 4), line("M-10-141q10 8 20 0", INK, 3),
            shape("M-44-166l22-10l8-26h28l8 26l22 10z", STRAW)]


@stands(TALL)
def boiler(floor):
    return [tube("M0-170v-30h44v-54", STEEL, 12), legs(32, 24, IRON), block(0, -16, 104, 162, floor.accent, 36),
            tube("M-52-130h104M-52-52h104", STEEL, 5), gauge(0, -150, 14), circle(0, -91, 28, CREAM, FINE),
            mark(floor, 0, -91, 0.42)]


@stands(TALL)
def space_suit(floor):
    return [tube("M-16-12v-60M16-12v-60M-30-122l-18 50M30-122l22-12v-26", WHITE, 19), block(0, -58, 68, 80, WHITE, 18),
            [block(x, 0, 36, 20, floor.accent, 8) for x in (-19, 19)], block(0, -84, 36, 28, floor.accent),
            ball(0, -164, 36, WHITE), egg(0, -163, 25, 20, GOLD, FINE)]


def palm_tree():
    frond = "M0 0q34-40 72 6q-36-16-72-6z"
    fronds = [place(shape(frond, colour), 6, -164, 0.92, turn * (-1 if side else 1), side)
              for turn, colour in ((26, shade(LEAF)), (-48, LIME), (-10, LEAF)) for side in (False, True)]
    return [tube("M-4-10q-10-80 10-154", WOOD, 15), line("M-12-60h13M-10-90h13M-5-120h12", TIMBER, 3), fronds,
            ball(-3, -153, 10, TIMBER, FINE), ball(15, -152, 10, TIMBER, FINE)]


@stands(TALL)
def palm(_floor):
    return [palm_tree(), place(barrel(), -4, 0, 0.6)]


@stands(WALL)
def poster(floor):
    return place([box(-42, -50, 84, 100, floor.accent, 4), dot(0, -10, 33, CREAM), mark(floor, 0, -10, 0.52),
                  line("M-24 33h48", WHITE, 6), circle(0, -50, 5, RED, 3)], angle=-4)


@stands(WALL)
def portrait(floor):
    return [line("M-26-42l26-18l26 18", INK, 3), box(-54, -44, 108, 88, GOLD), rect(-42, -33, 84, 64, NAVY, 2, FINE),
            mark(floor, 0, -1, 0.54)]


@stands(WALL)
def shelf(floor):
    return [line("M-40 32v18l16-18M40 32v18l-16-18", INK, 5), mark(floor, -31, -4, 0.5), mark(floor, 31, -4, 0.5),
            block(0, 34, 128, 13, WOOD, 3)]


@stands(WALL)
def clock(floor):
    return [ball(0, 0, 42, floor.accent), circle(0, 0, 31, WHITE, FINE), [dot(x, y, 2.5) for x, y in around(12, 24)],
            line("M0-19v19l13 9", INK, 5)]


@stands(WALL)
def poll_board(floor):
    return [box(-60, -44, 120, 88, IRON), rect(-51, -35, 102, 68, WHITE, 3, 0),
            [rect(-42 + 22 * i, 16 - 13 * i, 17, 12 + 13 * i, floor.accent if i < 3 else GOLD, 2, 3) for i in range(4)]]


@stands(WALL)
def pinboard(_floor):
    notes = ((-32, -14, -8, WHITE), (2, 12, 6, GLOW), (32, -12, 10, PINK))
    return [box(-60, -44, 120, 88, WOOD), rect(-51, -35, 102, 68, SAND, 3, 0),
            [place([rect(-14, -15, 28, 32, colour, 2, 3), line("M-7 0h14M-7 8h9", IRON, 2)], x, y, angle=turn)
             for x, y, turn, colour in notes], line("M-33-26L3 0L34-24", RED, 3)]


@stands(WALL)
def neon(floor):
    return [rect(-64, -54, 128, 108, light(floor.accent), 30, 0, 0.45), rect(-54, -44, 108, 88, NAVY, 22, 5),
            line("M-28-35h56q17 0 17 17v36q0 17-17 17h-56q-17 0-17-17v-36q0-17 17-17z", light(floor.accent), 5),
            mark(floor, 0, 0, 0.54)]


@stands(WALL)
def rosettes(floor):
    return [place([path("M-14 10l-6 46l13-7l7 9l7-9l13 7l-6-46z", colour, FINE), star(0, 0, 27, colour, FINE, 12, 0.8),
                   circle(0, 0, 12, GOLD, 3)], x, y) for x, y, colour in ((-30, -20, RARE), (30, -6, floor.accent))]


@stands(WALL)
def tools(floor):
    return [box(-60, -44, 120, 88, SAND), tube("M-34-20v48", WOOD, 5), block(-34, -14, 34, 18, IRON, 3),
            tube("M2 28v-38m-9-18v10q9 12 18 0v-10", STEEL, 5), line("M36-30v34", INK, 5),
            block(36, 32, 15, 32, floor.accent)]


@stands(WALL)
def radar(_floor):
    return [ball(0, 0, 46, STEEL), circle(0, 0, 35, NAVY, FINE), path("M0 0v-33a33 33 0 0 1 29 17z", LIME, 0, 0.6),
            line("M-33 0h66M0-33v66", MONEY, 2), dot(-14, 13, 5, LIME), dot(17, 15, 4, RED)]


@stands(WALL)
def helm(_floor):
    return [tube("".join(f"M0 0L{x} {y}" for x, y in around(8, 47)), WOOD, 5), spoked_wheel(0, 0, 32, WOOD)]


@stands(WALL)
def sabres(floor):
    sabre = place([shape("M-5 22v-54q4-20 16-26q2 40-5 80z", STEEL), tube("M-12 24h24M0 26v20", GOLD, 5)], angle=42)
    return [shape("M-34-36h68v36q0 30-34 44q-34-14-34-44z", floor.accent), sabre, place(sabre, flip=True)]


@stands(WALL)
def lifebuoy(_floor):
    return [tube("M-32 0a32 32 0 1 0 64 0a32 32 0 1 0-64 0", WHITE, 18),
            [place(path("M-12-39q12-4 24 0l-5 17q-7-2-14 0z", RED, 0), angle=turn) for turn in (45, 135, 225, 315)]]


def _strung(ornament):
    """Hangs ornament(index) along four swags that cross the ceiling."""
    along = [(20 + 260 * (swag + t), 16 + 88 * t * (1 - t)) for swag in range(4) for t in (0.1, 0.3, 0.5, 0.7, 0.9)]
    return [line("M20 16" + "q130 44 260 0" * 4, INK, 3), [place(ornament(i), x, y) for i, (x, y) in enumerate(along)]]


@stands(CEILING)
def bunting(floor):
    return _strung(lambda i: path("M-15 0h30l-15 28z", (floor.accent, WHITE, GOLD)[i % 3], 3))


@stands(CEILING)
def fairy_lights(_floor):
    return _strung(lambda i: [dot(0, 10, 17, GLOW, 0.4), ellipse(0, 10, 7, 10, light(PARTY[i % 5]), 3)])


@stands(CEILING)
def hanging_stars(floor):
    return _strung(lambda i: [line("M0 0v8", INK, 3), star(0, 17, 13, light(floor.accent) if i % 2 else GOLD, 3)])


def pendant(floor):
    return [path("M-20 44l-52 200h144l-52-200z", GLOW, 0, 0.2), line("M0 0v24", INK, 4), circle(0, 46, 9, GLOW, 3),
            path("M-26 45q2-24 26-24t26 24z", floor.accent, FINE)]


def lantern(_floor):
    return [dot(0, 50, 40, GLOW, 0.3), line("M0 0v28", INK, 4), path("M-14 36h28l-4 32h-20z", GLOW, FINE),
            path("M-18 37l18-14l18 14z", IRON, FINE), ellipse(0, 55, 4, 7, "#ff9f1c", 0)]


def strip_light(_floor):
    return [path("M-40 28l-36 216h152l-36-216z", WHITE, 0, 0.13), rect(-42, 10, 84, 18, GLASS, 9, FINE)]


def chandelier():
    candles = [[rect(x - 4, 26, 8, 16, WHITE, 2, 3), ellipse(x, 20, 4, 6, GLOW, 2)] for x in (-48, -22, 22, 48)]
    return [ellipse(0, 40, 76, 48, GLOW, 0, 0.35), tube("M0 0v58M-48 42q48 36 96 0M-22 42q22 30 44 0", GOLD, 4),
            candles,
            [path(f"M{x} {y}l6 9l-6 10l-6-10z", GLASS, 2) for x, y in ((-34, 58), (0, 66), (34, 58))]]


def trophy(floor):
    return [dot(0, -88, 52, GLOW, 0.45), block(0, 0, 96, 16, GOLD), block(0, -14, 66, 30, WHITE, 2),
            block(0, -42, 84, 12, GOLD), place(_gilded(floor.emblem()), 0, -94, 0.82), sparkle(44, -128, 13)]


def _gilded(parts):
    """The same drawing with every colour but the ink turned into the gold of equal brightness."""
    def to_gold(match):
        colour = match.group()
        brightness = sum(bytes.fromhex(colour[1:])) / 765
        return colour if colour == INK else GLOW if brightness > 0.82 else GOLD if brightness > 0.45 else "#e09c1c"
    return re.sub("#[0-9a-f]{6}", to_gold, flatten(parts))
