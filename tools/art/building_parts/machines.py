"""The centrepiece of each main-game room: up to 320 px wide and 240 px high, standing on the origin."""

from drawing import circle, ellipse, line, path, place, rect
from palette import CITY, COUNTRY, CREAM, GOLD, INK, MONEY, NAVY, PINK, RARE, RED, SAND, SKY, WHITE, WOOD, light, shade

from . import emblems
from .props import bale, barrel
from .shapes import (FINE, GLASS, GLOW, IRON, LEAF, LIME, STEEL, STRAW, TIMBER, around, awning, ball, block, box, dot,
                     egg, eye, gauge, legs, puff, shape, spoked_wheel, star, table, tube)


def belt(x, width):
    rollers = [dot(offset, -46, 5, STEEL) for offset in range(16 - width // 2, width // 2, 24)]
    return place([legs(width / 2 - 22, 40, STEEL), block(0, -34, width, 24, IRON, 12), rollers], x)


def cake_stall():
    tiers = [[block(0, bottom, width, 28, colour, 8), line(f"M{8 - width // 2} {bottom - 21}h{width - 16}", WHITE, 7)]
             for bottom, width, colour in ((-82, 100, PINK), (-108, 72, WOOD), (-134, 44, PINK))]
    return [legs(136, 200, CREAM), awning(308, -222, RED), block(0, 0, 284, 74, CREAM),
            [rect(x, -62, 24, 58, PINK, 0, 0) for x in range(-120, 120, 54)], block(0, -68, 304, 16, WOOD), tiers,
            ball(0, -168, 7, RED, 3), place(emblems.cupcake(), -92, -114, 0.62),
            place(emblems.cupcake(), 92, -114, 0.62)]


def sign_press():
    return [belt(40, 240), place(emblems.yard_sign(), 108, -100, 0.82), block(-110, 0, 88, 200, RED, 14),
            tube("M0-170v44", STEEL, 16), block(-56, -166, 196, 50, RED, 16), block(0, -108, 84, 24, IRON),
            block(0, -58, 84, 14, WHITE, 2), spoked_wheel(-110, -84, 27, GOLD), gauge(-110, -188),
            [circle(x, -192, 9, colour, 3) for x, colour in ((-50, RARE), (-22, GOLD), (6, WHITE))]]


def switchboard():
    sockets = [circle(x, y, 6, GLOW if (x + y) % 3 else RED, 3) for x in range(-96, 97, 32) for y in (-190, -165, -140)]
    return [block(0, -60, 256, 162, WOOD, 16), rect(-114, -208, 228, 100, NAVY, 8, FINE), sockets,
            line("M-96-190q20 110 64 25", RED, 5), line("M0-190q40 120 96 50", LIME, 5),
            line("M-64-140q60 50 96-25", SKY, 5),
            table(304, 66, WOOD), block(0, 0, 110, 50, RARE), star(0, -27, 15, WHITE, 0),
            [place(emblems.telephone(), x, -92, 0.58) for x in (-106, 0, 106)]]


def mirror_room():
    watchers = [[dot(x, -168, 20, NAVY), path(f"M{x - 30}-124q30-44 60 0z", NAVY, 0), eye(x - 8, -170, 6),
                 eye(x + 8, -170, 6)] for x in (-80, 0, 80)]
    chairs = [place([legs(18, 36, IRON), block(0, -32, 52, 70, RED, 16)], x) for x in (-122, 122)]
    return [box(-144, -224, 288, 112, STEEL, 10), rect(-132, -212, 264, 88, "#6f8fc4", 4, FINE), watchers,
            line("M-118-170l26-32M100-136l22-28", GLASS, 5, 0.6), chairs, table(220, 60, CREAM),
            [[ellipse(x, y, 21, 11, colour, FINE), ellipse(x, y - 2, 6, 2, INK, 0)]
             for x, y, colour in ((-50, -71, WOOD), (-8, -71, GOLD), (-29, -88, PINK))],
            place(emblems.opinion(), 58, -88, 0.5)]


def espresso_engine():
    taps = [[tube(f"M{x}-140v16", IRON, 12), line(f"M{x}-114v14", TIMBER, 4), block(x, -74, 28, 24, WHITE, 8),
             gauge(x, -164)]
            for x in (-76, -26, 24)]
    return [block(0, 0, 300, 66, TIMBER), line("M-100-54v44M-50-54v44M0-54v44M50-54v44M100-54v44", WOOD, 5),
            shape("M-66-190a40 34 0 0 1 80 0z", GOLD), ball(-26, -228, 7, GOLD, FINE), block(-26, -70, 170, 80, STEEL),
            block(-26, -136, 190, 56, CITY, 14), taps, tube("M-120-160h-16v56", GOLD, 5), puff(-136, -196, 0.6),
            block(0, -60, 316, 15, CREAM), place(emblems.coffee(), 112, -112, 0.74)]


def podcast_desk():
    wave = "".join(f"M{x} {-194 - height}v{2 * height}" for x,
                   height in zip(range(-60, 61, 15), (3, 9, 5, 14, 8, 15, 4, 10, 3)))
    arm = [tube("M-136-70l-8-72l44-30", IRON, 5), place(emblems.microphone(), -84, -134, 0.72, 160)]
    return [block(0, -166, 170, 56, RED, 16), line(wave, WHITE, 7), arm, place(arm, flip=True),
            block(0, 0, 270, 62, CITY, 10), block(0, -58, 306, 16, CREAM),
            [[line(f"M{x}-46v30", INK, 4), block(x, -22 - x % 17, 20, 11, GOLD, 3)] for x in range(-100, 101, 40)],
            tube("M-26-92c-6-54 58-54 52 0", NAVY, 6), block(-26, -74, 18, 30, PINK, 8),
            block(26, -74, 18, 30, PINK, 8)]


def brain_tank():
    brain = [shape("M-50 24c-30-4-28-40-8-46c2-26 34-30 48-18c20-14 48-4 50 14c32 4 32 46 4 50q-46 20-94 0z", PINK),
             line("M-10-38q8 12-2 20M-52-14q12-8 20-2M24-26q10 4 8 14", shade(PINK), 4), eye(-17, 4, 13),
             eye(17, 4, 13),
             path("M0 38l-18-9v20l36-20v20z", RED, 3)]
    return [tube("M-110-170h-32v166M110-110h32v106", CITY, 10), rect(-112, -200, 224, 160, "#8fe3e0", 14, 5),
            [circle(x, y, size, GLASS, 2) for x, y,
             size in ((-88, -150, 7), (-80, -174, 5), (88, -130, 8), (82, -162, 5))],
            line("M-90-48q-12-20 0-36t0-24M90-48q12-20 0-40", MONEY, 7), place(brain, 0, -122),
            block(0, 0, 250, 48, IRON, 10), block(0, -194, 244, 24, IRON, 10), gauge(-70, -26, 13),
            [circle(x, -26, 7, GOLD, 3) for x in (20, 50, 80)]]


def spin_cycle():
    return [tube("M10-8l52-122l52 122", IRON, 9), ball(62, -134, 92, CITY), place(emblems.spiral(), 62, -134, 1.62),
            line("M-88-62L58-140M-88-16L66-128", INK, 4),
            tube("M-130-8l14-92M-118-76l66-10l-34 46M-40-8l-16-122h-24", RED, 8),
            ball(-86, -40, 24, STEEL), block(-120, -100, 50, 16, NAVY, 8), block(0, 0, 304, 14, IRON),
            circle(62, -134, 9, GOLD, FINE)]


def masterpiece():
    return [box(-122, -228, 244, 160, GOLD), rect(-106, -213, 212, 128, CREAM, 2, FINE),
            rect(-104, -211, 70, 72, CITY, 0, 0),
            path("M20-87l44-84l40 84z", RED, 0), dot(76, -184, 18, GOLD),
            shape("M-20-200l54 22l-12 40l20 16l-76 22z", PINK),
            eye(-8, -168, 12), eye(18, -152, 8), line("M-16-126q12 10 26-2M-92-104q14-34 24-10t22-8", INK, 5),
            tube("M-140-58q70 50 140 0q70 50 140 0", RED, 6),
            [[tube(f"M{x}-6v-52", GOLD, 5), block(x, 0, 32, 10, GOLD), ball(x, -64, 9, GOLD, FINE)]
             for x in (-140, 0, 140)]]


def poll_vault():
    bolts = [circle(x, y - 116, 6, GOLD, 3) for x, y in around(12, 84)]
    return [block(0, 0, 300, 232, IRON, 22), circle(0, -116, 106, NAVY, 5), ball(0, -116, 98, STEEL), bolts,
            [block(-112, y, 52, 30, GOLD) for y in (-150, -54)], spoked_wheel(0, -116, 60, CITY),
            circle(0, -116, 40, WHITE, 5), place(emblems.chart(), 0, -117, 0.54),
            [circle(128, y, 8, colour, 3) for y, colour in ((-190, LIME), (-166, RED))]]


def seedbed():
    can = [tube("M34-14q34 0 0 36M-26 12l-38-22", COUNTRY, 7), block(0, 30, 66, 58, COUNTRY, 12),
           star(2, 0, 15, CREAM, 0)]
    grass = "M-140-56" + "l10-34l10 34" * 14 + "z"
    return [tube("M136-10v-214h-50v20", STEEL, 7), place(can, 76, -182, angle=-24),
            line("M4-158l-8 14M-14-166l-16 10M-22-146l-10 12M-44-158l-14 6M14-146l-2 12", RARE, 5),
            path(grass, LEAF, FINE),
            [place(emblems.sprout(), x, -84, size) for x, size in ((-98, 1.2), (-10, 0.85), (70, 0.7))],
            block(0, 0, 300, 60, WOOD), line("M-146-30h292", TIMBER, 4),
            line("M-98-54v20l-14 16m14-16l12 20M-10-54v18l-12 12m12-12l14 16M70-54v22l10 12", CREAM, 4)]


def pork_barrel():
    return [place(emblems.pig(), -34, -176, 1.15), place(barrel(), -34, 0, 1.75), ball(-72, -146, 13, PINK, FINE),
            ball(4, -146, 13, PINK, FINE), star(-34, -74, 26, GOLD), tube("M34-96h56v18", GOLD, 11),
            [ellipse(x, y, 10, 7, GOLD, 3) for x, y in ((92, -58), (78, -46), (106, -45))],
            shape("M56-42h76l-8 42h-60z", COUNTRY), place(barrel(TIMBER), -128, 0, 0.7)]


def hen_house():
    nests = [[rect(x - 36, -152, 72, 76, TIMBER, 14, FINE), place(emblems.hen(), x, -116, 0.68, flip=x > 0),
              block(x, -70, 80, 20, STRAW, 9)] for x in (-84, 0, 84)]
    return [legs(116, 70), shape("M-134-62v-104l134-56l134 56v104z", RED), tube("M-148-160l148-64l148 64", CREAM, 10),
            circle(0, -186, 17, CREAM, FINE), line("M-8-186l6 7l10-14", MONEY, 5), nests, bale(-66, 0),
            [egg(x, -16, 12, 16, CREAM, FINE) for x in (8, 36, 64)]]


def bandwagon():
    tuba = [tube("M0-10c-44 0-40-56-10-56c26 0 26 36 6 36M0-10q30 0 26-76", GOLD, 11),
            shape("M14-80l-24-36h72l-24 36z", GOLD),
            ellipse(26, -116, 36, 9, shade(GOLD), 5)]
    return [place(tuba, -80, -100), place(emblems.drum(), 30, -146, 0.9), tube("M116-100v-120", WOOD, 4),
            path("M118-222l42 18l-42 18z", RARE, FINE), block(0, -42, 290, 66, COUNTRY, 14),
            block(0, -98, 306, 15, CREAM),
            [star(x, -70, 14, CREAM, 0) for x in (-34, 0, 34)], spoked_wheel(-94, -42, 36, GOLD),
            spoked_wheel(94, -42, 36, GOLD)]


def dark_horse():
    coat = "#4a4566"
    return [tube("M-94-122q-46-6-38 70", NAVY, 15),
            tube("M-76-100l-8 90M-48-100l4 90M24-100l-2 90M46-104l36 30l-12 30", coat, 14),
            tube("M14-140q10-66 50-72", NAVY, 20), tube("M34-120l34-66", coat, 42), egg(-20, -112, 86, 44, coat),
            shape("M58-206l4-30l20 24z", coat), place(egg(0, 0, 48, 26, coat), 94, -186, angle=24),
            egg(122, -172, 20, 18, SAND, FINE), dot(128, -176, 3), eye(88, -197),
            shape("M-56-154h66v50q-33 18-66 0z", COUNTRY),
            star(-23, -126, 17, GOLD), [block(x, 0, 28, 14, GOLD, 4) for x in (-84, -44, 22)], bale(122, 0)]


def cash_cow():
    return [tube("M112-150q34 10 28 70", WHITE, 5), tube("M-44-90v80M-14-90v80M96-90v80", WHITE, 19),
            egg(46, -72, 26, 20, PINK),
            block(24, -76, 196, 108, WHITE, 48), ellipse(74, -146, 28, 22, WOOD, 0), ellipse(-8, -106, 24, 16, WOOD, 0),
            rect(6, -188, 44, 9, INK, 4, 0), ball(28, -210, 18, GOLD), star(28, -210, 9, shade(GOLD), 0),
            shape("M-96-112h28l8 34h-44z", GOLD), place(emblems.cow(), -84, -164, 1.3),
            [block(x, 0, 30, 14, IRON, 4) for x in (-44, -14, 96)],
            place(block(0, 0, 22, 30, MONEY, 2), 36, -22, angle=-14),
            place(block(0, 0, 22, 30, light(MONEY), 2), 54, -22, angle=16), shape("M20-32h50l-6 32h-38z", STEEL)]
