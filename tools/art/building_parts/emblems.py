"""The mark of each business, about 100 px square around the origin: its icon, its wares and its posters."""

from drawing import circle, ellipse, line, path, place, rect
from palette import CITY, COUNTRY, CREAM, EPIC, GOLD, INK, MONEY, PINK, RARE, RED, SAND, SKY, WHITE, WOOD, light, shade

from .shapes import (GLASS, GLOW, IRON, LEAF, LIME, SEA, STEEL, STRAW, TIMBER, around, ball, block, box, dot, egg, eye,
                     shape, sparkle, star, tube, tyre)


def cupcake():
    return [shape("M-36 6h72l-10 42h-52z", SKY), line("M-16 16l3 24M0 16v24M16 16l-3 24", shade(SKY), 4),
            shape("M-36 12c-16-4-10-26 4-26c-2-28 66-28 64 0c14 0 20 22 4 26z", PINK),
            line("M-26-12q24 10 46-2", shade(PINK), 4), line("M-22 2l5-2M4 4l5 2M24 0l4-3M-8-22l5-1", WHITE, 4),
            ball(0, -39, 11, RED, 4)]


def yard_sign():
    return [block(0, 50, 14, 40, WOOD, 3), box(-48, -46, 96, 66, RARE), rect(-45, 2, 90, 14, WHITE, 0, 0),
            star(0, -21, 18, WHITE, 0), line("M-34 9h68", RED, 5)]


def telephone():
    return [shape("M-22-14h44q20 26 22 58h-88q2-32 22-58z", RED), circle(0, 18, 19, CREAM, 4),
            [dot(x, y + 18, 3) for x, y in around(7, 11)],
            shape("M-50-14q0-30 50-30t50 30q-12 10-26 2v-10h-48v10q-14 8-26-2z", RED),
            line("M-28-32q14-5 28-5", light(RED), 4)]


def opinion():
    return [shape("M-28-44h56q22 0 22 22v26q0 22-22 22h-26l-28 22l4-22q-28 2-28-22v-26q0-22 22-22z", GOLD),
            dot(-16, -20, 6), dot(16, -20, 6), line("M-20 0q20 20 40 0", INK, 5)]


def coffee():
    return [tube("M28-6c28-4 28 30-4 30", WHITE, 6), ellipse(0, 41, 46, 8, CITY, 5),
            shape("M-36-16h68q4 54-34 54t-34-54z", WHITE), ellipse(-2, -16, 34, 8, TIMBER, 5),
            star(-2, 13, 13, CITY, 0), tube("M-14-32q-7-8 0-16M10-32q-7-8 0-16", WHITE, 3)]


def microphone():
    return [tube("M-30-10c0 46 60 46 60 0M0 26v18M-22 45h44", IRON, 5), box(-20, -50, 40, 64, STEEL, 20),
            line("M-19-30h14M-19-20h14M19-30h-14M19-20h-14", INK, 4), rect(-21, -11, 42, 9, RED, 2, 4)]


def bulb():
    return [block(0, 50, 32, 26, STEEL, 8), shape("M-17 26c0-18-19-20-19-42a36 33 0 0 1 72 0c0 22-19 24-19 42z", GOLD),
            line("M-6 24l-6-30l12 8l12-8l-6 30", COUNTRY, 4), line("M-23-20q3-14 16-17", WHITE, 5)]


def spiral():
    turns = "M0 0a5 5 0 0 1 10 0a12 12 0 0 1-24 0a19 19 0 0 1 38 0a26 26 0 0 1-52 0a33 33 0 0 1 64-10"
    return [circle(0, 0, 47, WHITE, 5), line(turns, EPIC, 8)]


def paint_palette():
    board = "M0-42c60 0 62 52 28 48c-22-2-6 16-10 26c-8 24-68 8-68-32c0-26 22-42 50-42z"
    blobs = ((-28, -10, RED), (-6, -24, GOLD), (22, -18, CITY), (-22, 18, EPIC))
    return [shape(board, SAND), [circle(x, y, 10, colour, 3) for x, y, colour in blobs], tube("M8 14l36 32", WOOD, 5)]


def chart():
    return [block(-32, 46, 28, 32, RED), block(0, 46, 28, 52, GOLD), block(32, 46, 28, 76, CITY),
            tube("M-42-10l44-32M-16-44h20v18", MONEY, 5)]


def sprout():
    return [tube("M0 14v-34", LEAF, 5), shape("M0-12q-44 6-44-32q42-4 44 32z", LEAF),
            shape("M0-18q2-36 44-30q0 36-44 30z", LIME), shape("M-26 18h52l-7 32h-38z", COUNTRY),
            block(0, 22, 64, 16, COUNTRY)]


def pig():
    return [[place(shape("M-40-14l-4-32l32 10z", shade(PINK)), flip=side) for side in (False, True)],
            egg(0, 4, 46, 41, PINK), ellipse(0, 17, 20, 14, light(PINK), 4), dot(-7, 17, 4), dot(7, 17, 4),
            dot(-19, -8, 5), dot(19, -8, 5)]


def hen():
    return [tube("M-8 34v12M8 34v12", GOLD, 3), circle(14, -41, 8, RED, 4), circle(27, -41, 8, RED, 4),
            path("M36-26l16 8l-16 8z", GOLD, 4),
            shape("M-48-22q20 4 28 16h20c-4-42 42-42 38-6c16 66-92 68-86-10z", WHITE),
            path("M-20 8q14 26 34 2z", SAND, 4), dot(25, -21, 4)]


def drum():
    return [tube("M-40-44l32 22M40-44l-32 22", SAND, 4), shape("M-42-8v42q42 24 84 0v-42z", RED),
            line("M-36 8l14 28l20-24l22 24l16-28", GOLD, 5), ellipse(0, -8, 42, 14, CREAM, 5)]


def horseshoe():
    nails = ((-27, -22), (-31, 2), (-19, 27), (27, -22), (31, 2), (19, 27))
    return [tube("M-32-38h10c-34 96 78 96 44 0h10", STEEL, 17), [dot(x, y, 3) for x, y in nails]]


def cow():
    side = [shape("M-16-32q-22 0-20-18q10 8 26 8z", GOLD), ellipse(-39, -16, 14, 9, IRON, 4)]
    return [side, place(side, flip=True), rect(-30, -40, 60, 70, WHITE, 24, 5), ellipse(14, -18, 13, 16, WOOD, 0),
            egg(0, 26, 36, 22, PINK), dot(-12, 25, 4), dot(12, 25, 4), dot(-13, -12, 5), dot(13, -12, 5)]


def cheese():
    holes = ((-26, 14, 8), (4, 22, 10), (30, 6, 7))
    return [shape("M-48-6l64-34q26 10 32 32z", GLOW), shape("M-48-6l96-2v46l-96 4z", GOLD),
            [dot(x, y, radius, "#dd951c") for x, y, radius in holes], ellipse(12, -20, 9, 4, GOLD, 0)]


def balloon():
    return [line("M0 30q12 10-2 22", INK, 4), path("M0 20l-8 13h16z", RED, 4), egg(0, -13, 34, 37, RED),
            star(2, -11, 17, WHITE, 0)]


def carrot():
    return place([[place(egg(0, -20, 8, 18, LEAF, 4), 0, -18, angle=turn) for turn in (-36, 36, 0)],
                  shape("M0-24q30 0 20 28l-20 50l-20-50q-10-28 20-28z", COUNTRY),
                  line("M-19 0h14M14 16h-12", INK, 4)], angle=28)


def rover():
    return [line("M-30 0v-38", INK, 4), ball(-30, -41, 7, RED, 4), shape("M-16-2a26 30 0 0 1 52 0z", GLASS),
            block(0, 26, 96, 30, WHITE, 12), tyre(-27, 29, 17, COUNTRY), tyre(27, 29, 17, COUNTRY)]


def robot():
    return [line("M0-24v-16", INK, 5), ball(0, -42, 8, RED, 4), block(0, 24, 100, 26, RED),
            block(0, 46, 80, 72, STEEL, 16), circle(-17, 0, 11, LIME, 4), circle(17, 0, 11, LIME, 4),
            rect(-20, 21, 40, 13, WHITE, 4, 4), line("M-7 22v11M7 22v11", INK, 3)]


def alien():
    return [tube("M-16-20l-12-20M16-20l12 -20", LIME, 4), ball(-29, -42, 7, PINK, 4), ball(29, -42, 7, PINK, 4),
            egg(0, 10, 44, 37, LIME), eye(-22, 4, 10), eye(22, 4, 10), eye(0, -6, 12),
            line("M-14 25q14 12 28 0", INK, 4)]


def planet():
    return place([tube("M-50 0a50 14 0 0 1 100 0", GOLD, 5), ball(0, 0, 34, EPIC),
                  tube("M-50 0a50 14 0 0 0 100 0", GOLD, 5)], angle=-22)


def rocket():
    return [path("M-11 32l11 22l11-22z", GOLD, 4), shape("M-18 2q-20 12-18 38l22-10h28l22 10q2-26-18-38z", RED),
            shape("M0-52q36 34 16 84h-32q-20-50 16-84z", WHITE), path("M0-52q12 11 18 25h-36q6-14 18-25z", RED, 4),
            circle(0, -4, 11, SKY, 4)]


def coconut():
    return [ball(0, 12, 38, TIMBER), ellipse(0, -12, 29, 11, WHITE, 4), tube("M8-12l10-32h18", RED, 4),
            line("M-10-12l-14-22", INK, 4), path("M-48-22q6-34 42-24z", PINK, 4),
            line("M-14 18l2 10M4 24v10M20 14l-2 10", WOOD, 4)]


def parrot():
    return [shape("M-18 18l-18 34l34-20z", RARE), egg(-2, 8, 25, 32, RED), ball(6, -26, 23, RED),
            path("M-8-2q-30 10-22 38q32-8 22-38z", GOLD, 4), path("M22-36q28 0 20 30q-8-10-20-8z", GOLD, 4),
            eye(9, -29)]


def bottle():
    return place([block(0, -38, 16, 16, WOOD, 3),
                  shape("M-10-42h20v18q16 6 16 22v42q0 10-10 10h-32q-10 0-10-10v-42q0-16 16-22z", "#74d6b4"),
                  rect(-11, -6, 22, 46, CREAM, 4, 3), line("M-10 17h20", RED, 5)], angle=24)


def tankard():
    return [tube("M22-10h20v36h-20", STEEL, 6), box(-38, -26, 62, 72, WOOD), line("M-35 0h56M-35 28h56", STEEL, 6),
            shape("M-38-14c-18-8-6-30 8-24c6-16 30-14 34-2c24-6 32 22 12 26q-14 12-26 0q-14 10-28 0z", WHITE)]


def treasure_map():
    return [shape("M-48-34l32-8l32 8l32-8v76l-32 8l-32-8l-32 8z", CREAM), path("M-16-39l32 8v70l-32-8z", SAND, 0),
            line("M-34 22q4-30 22-14t20-10", SEA, 5), line("M16-24l20 20m0-20l-20 20", RED, 8)]


def bomb():
    return [tube("M16-22q8-22 22-14", SAND, 3), place(block(0, -30, 24, 14, STEEL, 3), -6, 12, angle=32),
            ball(-6, 12, 37, IRON), star(40, -38, 15, GOLD, 3, 7)]


def octopus():
    arms = tube("M-10 8q0 40-18 34M-22 4q-24 30-24 4", EPIC, 9)
    return [arms, place(arms, flip=True), egg(0, -14, 34, 34, EPIC), eye(-13, -12, 10), eye(13, -12, 10),
            line("M-8 6q8 6 16 0", INK, 4)]


def chest():
    return [shape("M-46 0q0-38 28-38h36q28 0 28 38z", light(WOOD)), block(0, 42, 92, 44, WOOD),
            [rect(x, -35, 12, 77, GOLD, 3, 4) for x in (-34, 22)], rect(-10, -10, 20, 24, GOLD, 5, 4), dot(0, 2, 4),
            sparkle(42, -40, 13, STRAW)]
